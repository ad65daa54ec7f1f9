/*
 * Turns registered look definitions into atlas pages and then into renderer textures. Registration
 * assigns ids that index both the definitions and the placement records, so those two arrays must
 * grow together. Building rasterizes every definition, packs the images into shelves, then records
 * each placement and copies its pixels into a page surface. Texture creation uploads those
 * surfaces, building first if a registration has made the pages stale. Textures are stored by page
 * number, so a look's recorded page finds its texture directly.
 */
#include "engine/render/TextureAtlas.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

// Shared fallbacks for unknown ids; static lifetime keeps the references handed out by Info and
// Def valid.
const LookInfo kMissingInfo{};
const LookDef kMissingDef{};

// Values of 1 or less give 1, and exact powers stay as they are: 20 becomes 32, 32 stays 32.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Clamping first keeps the rounded result within a byte: 0.5 gives 127.5, which rounds to 128, and
// 1.7 gives 255.
std::uint8_t PixelByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TextureAtlas::TextureAtlas(int maxPageSize) : m_maxPageSize(std::clamp(maxPageSize, 16, kMaxPageSize)) {
    const auto builtin = [](const char* name, float ppu, int side) {
        LookDef def;
        def.name = name, def.pixelsPerUnit = ppu, def.width = def.height = side;
        return def;
    };
    // The registration order here fixes the ids 0, 1 and 2 that kWhiteLook, kSoftDotLook and
    // kHardDotLook promise, so new built-ins must come after these three.
    LookDef white = builtin("@white", 2.0f, 2);
    white.shapes = {Figure::RoundedRect({0, 0, 2, 2}, 0, Color::White())};
    Register(std::move(white));
    LookDef soft = builtin("@dot_soft", 16.0f, 16);
    soft.shapes = {Figure::Glow({8, 8}, 8, Color::White(), 1.5f)};
    Register(std::move(soft));
    LookDef hard = builtin("@dot_hard", 4.0f, 4);
    hard.shapes = {Figure::RoundedRect({0, 0, 4, 4}, 0, Color::White())};
    Register(std::move(hard));
}

TextureAtlas::~TextureAtlas() {
    ReleaseTextures();
    ReleasePages();
}

LookId TextureAtlas::Register(LookDef def) {
    m_built = false;
    const auto it = m_byName.find(def.name);
    if (it != m_byName.end()) {
        // The old placement in m_infos stays readable until the next Build.
        m_defs[it->second] = std::move(def);
        return it->second;
    }
    const LookId id = static_cast<LookId>(m_defs.size());
    // The name is copied into the map before the next line moves the definition away.
    m_byName.emplace(def.name, id);
    m_defs.push_back(std::move(def));
    m_infos.emplace_back();
    return id;
}

LookId TextureAtlas::Find(std::string_view name) const {
    const auto it = m_byName.find(std::string(name));
    if (it != m_byName.end()) return it->second;
    WarnOnce("no look named '" + std::string(name) + "'");
    return kNoLook;
}

const LookDef& TextureAtlas::Def(LookId id) const {
    // kNoLook is the largest 32-bit value, so it fails this bound check like any other unknown id.
    return id < m_defs.size() ? m_defs[id] : kMissingDef;
}

const LookInfo& TextureAtlas::Info(LookId id) const {
    return id < m_infos.size() ? m_infos[id] : kMissingInfo;
}

SDL_Surface* TextureAtlas::Page(int page) const {
    return page >= 0 && page < PageCount() ? m_pages[page] : nullptr;
}

SDL_Texture* TextureAtlas::Texture(int page) const {
    return page >= 0 && page < static_cast<int>(m_textures.size()) ? m_textures[page] : nullptr;
}

void TextureAtlas::ReleasePages() {
    for (SDL_Surface* s : m_pages)
        SDL_FreeSurface(s);
    m_pages.clear();
}

void TextureAtlas::ReleaseTextures() {
    for (SDL_Texture* t : m_textures) {
        if (t) SDL_DestroyTexture(t);
    }
    m_textures.clear();
    m_textureOwner = nullptr;
}

bool TextureAtlas::Build() {
    ReleaseTextures();
    ReleasePages();
    std::vector<PixelImage> images;
    images.reserve(m_defs.size());
    // Images are pushed in id order, because PackPages uses the LookId as the index into them.
    for (const LookDef& def : m_defs)
        images.push_back(PixelArt::Rasterize(def));
    PackPages(images);
    m_built = true;
    return std::all_of(m_infos.begin(), m_infos.end(), [](const LookInfo& i) { return i.page >= 0; });
}

// Shelf packing, tallest first: every page shares one width chosen from the total area.
void TextureAtlas::PackPages(const std::vector<PixelImage>& images) {
    std::vector<Placement> order;
    long long area = 0;
    int widest = 1;
    for (LookId id = 0; id < images.size(); ++id) {
        const PixelImage& img = images[id];
        // Resetting first clears the placement from an earlier build, so a look that no longer
        // fits reports page -1.
        m_infos[id] = LookInfo{};
        if (img.width + 2 * kPadding > m_maxPageSize || img.height + 2 * kPadding > m_maxPageSize) {
            WarnOnce("look '" + m_defs[id].name + "' is larger than an atlas page; it draws nothing");
            continue;
        }
        order.push_back({id, img.width, img.height});
        // Each image counts with one gap per axis, in 64 bits so that the sum of many large looks
        // does not overflow an int.
        area += static_cast<long long>(img.width + kPadding) * (img.height + kPadding);
        widest = std::max(widest, img.width + 2 * kPadding);
    }
    // Tall looks first keeps shelves evenly filled; the stable sort leaves equal sizes in id
    // order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [](const Placement& l, const Placement& r) {
        return l.h != r.h ? l.h > r.h : l.w > r.w;
    });
    // The 15% extra allows for space lost at shelf ends. Images of 16x16, 4x4 and 2x2 give 289 +
    // 25 + 9 = 323, times 1.15 is about 371, whose root rounds up to 20, and the side becomes 32.
    const int side = NextPowerOfTwo(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.15))));
    // The bounds cannot cross, since looks wider than a page were skipped above.
    const int pageWidth = std::clamp(side, widest, m_maxPageSize);

    std::vector<int> pageHeights;
    int x = kPadding, y = kPadding, shelf = 0;
    if (!order.empty()) pageHeights.push_back(0);
    for (const Placement& p : order) {
        // Starts a new shelf below the tallest look of the current one.
        if (x + p.w + kPadding > pageWidth) x = kPadding, y += shelf + kPadding, shelf = 0;
        // A look that passed the size check fits at the top of an empty page, so one page break is
        // enough.
        if (y + p.h + kPadding > m_maxPageSize) {
            x = kPadding, y = kPadding, shelf = 0;
            pageHeights.push_back(0);
        }
        LookInfo& info = m_infos[p.id];
        info.page = static_cast<int>(pageHeights.size()) - 1;
        info.source = {x, y, p.w, p.h};
        x += p.w + kPadding;
        shelf = std::max(shelf, p.h);
        // Pages are only as tall as their content. The 16, 4 and 2 pixel squares sit at x = 1, 18
        // and 23 on one shelf, giving a height of 1 + 16 + 1 = 18.
        pageHeights.back() = y + shelf + kPadding;
    }

    for (int h : pageHeights) {
        m_pages.push_back(SDL_CreateRGBSurfaceWithFormat(0, pageWidth, h, 32, SDL_PIXELFORMAT_RGBA32));
        // Zero is transparent black, which is what the padding gaps keep after the images are
        // copied in.
        if (m_pages.back()) SDL_FillRect(m_pages.back(), nullptr, 0);
    }
    for (LookId id = 0; id < m_infos.size(); ++id) {
        LookInfo& info = m_infos[id];
        if (info.page < 0 || !m_pages[info.page]) continue;
        const LookDef& def = m_defs[id];
        const float pw = static_cast<float>(pageWidth), ph = static_cast<float>(pageHeights[info.page]);
        // Coordinates are fractions of this page's own size: x = 1, w = 16 on a 32 wide page gives
        // u0 = 1/32 and u1 = 17/32.
        info.u0 = info.source.x / pw, info.v0 = info.source.y / ph;
        info.u1 = (info.source.x + info.source.w) / pw, info.v1 = (info.source.y + info.source.h) / ph;
        // The fallback of 16 avoids dividing by zero or a negative scale.
        const float ppu = def.pixelsPerUnit > 0 ? def.pixelsPerUnit : 16.0f;
        info.size = {info.source.w / ppu, info.source.h / ppu};
        info.pivot = def.pivot;
        BlitImage(images[id], m_pages[info.page], info.source.x, info.source.y);
    }
}

void TextureAtlas::BlitImage(const PixelImage& image, SDL_Surface* page, int x, int y) {
    auto* base = static_cast<std::uint8_t*>(page->pixels);
    for (int row = 0; row < image.height; ++row) {
        // Rows are stepped by pitch, since a surface row may be longer than width * 4 bytes.
        std::uint8_t* out = base + static_cast<size_t>(y + row) * page->pitch + static_cast<size_t>(x) * 4;
        for (int col = 0; col < image.width; ++col, out += 4) {
            const Color& c = image.At(col, row);
            // RGBA32 names the byte order in memory, so these offsets hold on either endianness.
            out[0] = PixelByte(c.r), out[1] = PixelByte(c.g), out[2] = PixelByte(c.b),
            out[3] = PixelByte(c.a);
        }
    }
}

bool TextureAtlas::CreateTextures(SDL_Renderer* renderer) {
    if (!m_built) Build();
    // Still needed when the atlas was already built, since Build has not dropped the old textures
    // then.
    ReleaseTextures();
    if (!renderer) return false;
    bool ok = true;
    for (SDL_Surface* page : m_pages) {
        SDL_Texture* tex = page ? SDL_CreateTextureFromSurface(renderer, page) : nullptr;
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        } else {
            WarnOnce(std::string("atlas texture creation failed: ") + SDL_GetError());
            ok = false;
        }
        // A failed page stores null, so later textures keep the index of their page.
        m_textures.push_back(tex);
    }
    m_textureOwner = renderer;
    return ok;
}

} // namespace engine
