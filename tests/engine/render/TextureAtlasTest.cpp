/*
 * Checks how looks are packed onto atlas pages and found again by name or id. Register only
 * records a definition, and Build then places the pixels and fills in each look's page, source
 * rectangle, texture coordinates and world size. Tests therefore read that information after
 * building. A page of -1 marks a look that has no place.
 */
#include "engine/render/TextureAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The corner radius is 0 and the rectangle covers the whole look, so its corner pixels are solid
// too.
LookDef Block(const std::string& name, int w, int h, Color color) {
    LookDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.shapes = {Figure::RoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, color)};
    return def;
}

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x];
}

// True when the rectangles are closer than pad on both axes. With pad 2, a block ending at x 10
// clashes with one starting at 11 but not with one starting at 12.
bool Overlap(const RectI& a, const RectI& b, int pad) {
    return a.x < b.x + b.w + pad && b.x < a.x + a.w + pad && a.y < b.y + b.h + pad && b.y < a.y + a.h + pad;
}

TEST(TextureAtlas, PackingKeepsEveryLookWithoutOverlap) {
    for (int pageSize : {64, 256, TextureAtlas::kMaxPageSize}) {
        TextureAtlas atlas(pageSize);
        std::vector<LookId> ids;
        for (int i = 0; i < 120; ++i) {
            // Gives varied but repeatable sizes, 1 to 29 wide and 1 to 31 high: i = 1 makes 9 by
            // 23. The largest still fits the smallest page, so Build must succeed.
            const int w = 1 + (i * 37) % 29, h = 1 + (i * 53) % 31;
            ids.push_back(atlas.Register(Block("look" + std::to_string(i), w, h, Color::Hex(0x102030 + i))));
        }
        ASSERT_TRUE(atlas.Build()) << pageSize;
        if (pageSize == 64) {
            EXPECT_GT(atlas.PageCount(), 1);
        } else if (pageSize == TextureAtlas::kMaxPageSize) {
            EXPECT_EQ(atlas.PageCount(), 1);
        }
        for (LookId id = 0; id < atlas.LookCount(); ++id) {
            const LookInfo& a = atlas.Info(id);
            // Stops the test on failure because the page number is used as an index right below.
            ASSERT_GE(a.page, 0) << atlas.Def(id).name;
            SDL_Surface* page = atlas.Page(a.page);
            EXPECT_GE(a.source.x, TextureAtlas::kPadding);
            EXPECT_GE(a.source.y, TextureAtlas::kPadding);
            EXPECT_LE(a.source.x + a.source.w + TextureAtlas::kPadding, page->w);
            EXPECT_LE(a.source.y + a.source.h + TextureAtlas::kPadding, page->h);
            // Starting after id compares each pair once. Only looks on the same page can collide.
            for (LookId other = id + 1; other < atlas.LookCount(); ++other) {
                const LookInfo& b = atlas.Info(other);
                if (a.page == b.page) {
                    EXPECT_FALSE(Overlap(a.source, b.source, TextureAtlas::kPadding))
                        << atlas.Def(id).name << " vs " << atlas.Def(other).name << " page size " << pageSize;
                }
            }
        }
    }
}

TEST(TextureAtlas, PagesHoldTheLookPixelsAndWorldSizes) {
    TextureAtlas atlas(64);
    LookDef red = Block("red", 10, 6, Color(1, 0, 0, 1));
    red.pixelsPerUnit = 2;
    red.pivot = {0.25f, 1.0f};
    const LookId id = atlas.Register(red);
    ASSERT_TRUE(atlas.Build());
    const LookInfo& info = atlas.Info(id);
    // 10 by 6 pixels at 2 per unit are 5 by 3 world units.
    EXPECT_FLOAT_EQ(info.size.x, 5.0f);
    EXPECT_FLOAT_EQ(info.size.y, 3.0f);
    EXPECT_FLOAT_EQ(info.pivot.x, 0.25f);
    SDL_Surface* page = atlas.Page(info.page);
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(page, info.source.x, info.source.y), page->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(a, 255);
    // One column past the look's last pixel, where its padding begins.
    SDL_GetRGBA(PixelAt(page, info.source.x + info.source.w, info.source.y), page->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 0) << "padding stays transparent";
    // Texture coordinates are fractions of the page, so multiplying by the page size must give
    // back the source edges.
    EXPECT_FLOAT_EQ(info.u0 * page->w, static_cast<float>(info.source.x));
    EXPECT_FLOAT_EQ(info.v1 * page->h, static_cast<float>(info.source.y + info.source.h));
}

TEST(TextureAtlas, RegistryByName) {
    TextureAtlas atlas;
    const LookId first = atlas.Register(Block("hero", 4, 4, Color::White()));
    const size_t count = atlas.LookCount();
    EXPECT_EQ(atlas.Register(Block("hero", 8, 8, Color::White())), first) << "re-registering keeps the id";
    EXPECT_EQ(atlas.LookCount(), count);
    EXPECT_EQ(atlas.Find("hero"), first);
    EXPECT_EQ(atlas.Find("nobody"), kNoLook);
    // An invalid id can be looked up and yields an entry without a page.
    EXPECT_EQ(atlas.Info(kNoLook).page, -1);
    EXPECT_FALSE(atlas.IsBuilt());
    ASSERT_TRUE(atlas.Build());
    // 8 pixels at the default scale make 0.5 units, where the first 4 pixel version would have
    // given 0.25.
    EXPECT_FLOAT_EQ(atlas.Info(first).size.x, 0.5f) << "the replacement's pixels are packed";
}

TEST(TextureAtlas, TooLargeLookIsLeftOutAndTheRestPacked) {
    TextureAtlas atlas(32);
    const LookId big = atlas.Register(Block("big", 40, 10, Color::White()));
    const LookId small = atlas.Register(Block("small", 8, 8, Color::White()));
    // The 40 pixel look cannot fit a 32 pixel page. Build reports that with false yet still packs
    // the others, so a false result does not mean an empty atlas.
    EXPECT_FALSE(atlas.Build());
    EXPECT_EQ(atlas.Info(big).page, -1);
    EXPECT_GE(atlas.Info(small).page, 0);
}

} // namespace
} // namespace engine
