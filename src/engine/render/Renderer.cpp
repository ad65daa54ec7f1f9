/*
 * Opens, resizes and closes the SDL target that frames are drawn to, either a window with its
 * renderer or a software renderer over a memory surface. Open picks one path and then restores
 * device state; Close and the offscreen branch of SetResolution tear down in the reverse
 * direction, textures before the renderer. An attached atlas is only borrowed, and its textures
 * are remade whenever a new SDL renderer appears. Within a frame the order is BeginFrame, drawing,
 * an optional ReadPixels or SavePng, then Present.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

// -1 (SDL's pick) for an empty name; -1 too when no driver has that name.
int DriverIndex(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// A window asked larger than the desktop's free area shrinks into it, keeping its shape: a small
// screen would otherwise show only the middle of the picture, its edge buttons out of reach.
void FitToDisplay(int& width, int& height) {
    SDL_Rect area{};
    // If SDL can't report a usable area, the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w < 1 || area.h < 1) return;
    // The 1.0 caps the scale so that a window is never enlarged. Asking for 2560 x 1440 in a free
    // area of 1280 x 1000 gives min(1, 0.5, 0.69) = 0.5, hence 1280 x 720.
    const float s = std::min({1.0f, static_cast<float>(area.w) / static_cast<float>(width),
                              static_cast<float>(area.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * s));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * s));
}

} // namespace

Renderer::~Renderer() {
    Close();
}

bool Renderer::Open(const RendererConfig& config) {
    // Opening an already open renderer starts over, so the old window and textures are gone even
    // if the new attempt fails.
    Close();
    m_config = config;
    m_config.quality = std::clamp(config.quality, 0, 2);
    m_config.width = std::max(config.width, 1);
    m_config.height = std::max(config.height, 1);
    // Offscreen drawing needs no video subsystem; it is started when available so windows can follow.
    m_videoInit = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_videoInit && !config.offscreen) {
        log::Error(std::string("video unavailable: ") + SDL_GetError());
        return false;
    }
    const bool ok = config.offscreen ? CreateOffscreen(m_config.width, m_config.height) : CreateWindowed();
    if (!ok) {
        // A failed creation can leave a window or surface without a renderer, and a started video
        // subsystem; Close undoes whichever parts exist.
        Close();
        return false;
    }
    RestoreDeviceResources();
    return true;
}

bool Renderer::CreateWindowed() {
    Uint32 flags = m_config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    if (m_config.fullscreen && !m_config.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A hidden window keeps its exact size, since nobody has to reach its edges. For a visible one
    // the fitted size is written back to the config.
    if (!m_config.hidden) FitToDisplay(m_config.width, m_config.height);
    m_window = SDL_CreateWindow(m_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_config.width, m_config.height, flags);
    if (!m_window) {
        log::Error(std::string("window creation failed: ") + SDL_GetError());
        return false;
    }
    const int index = DriverIndex(m_config.driver);
    // An index of -1 means SDL's own choice only when no name was given. An unknown name fails
    // here instead of quietly running on a different driver.
    if (index < 0 && !m_config.driver.empty()) {
        log::Error("no render driver named '" + m_config.driver + "'");
        return false;
    }
    // SDL batches draws only for a renderer it picked itself; a named one must batch too, or it would
    // not behave as the one players get.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 rflags = SDL_RENDERER_TARGETTEXTURE;
    // The flag narrows SDL's own search to hardware drivers. A named driver is taken as asked, as
    // it may be the software one.
    if (m_config.driver.empty()) rflags |= SDL_RENDERER_ACCELERATED;
    if (m_config.vsync && !m_config.hidden) rflags |= SDL_RENDERER_PRESENTVSYNC;
    m_renderer = SDL_CreateRenderer(m_window, index, rflags);
    // A named driver gets no fallback; only the default pick goes on to the software attempt
    // below.
    if (!m_renderer && !m_config.driver.empty()) {
        log::Error("render driver " + m_config.driver + " failed: " + SDL_GetError());
        return false;
    }
    if (!m_renderer) {
        log::Warn(std::string("no accelerated renderer, using software: ") + SDL_GetError());
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m_renderer) {
        log::Error(std::string("renderer creation failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The renderer draws straight into the surface's memory, so the surface has to outlive it. On
// failure a created surface stays in m_surface until the next Close frees it.
bool Renderer::CreateOffscreen(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        log::Error(std::string("offscreen surface failed: ") + SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        log::Error(std::string("software renderer failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Must run while the SDL renderer still exists: destroying it frees its textures, and the atlas,
// text and lights would be left holding dead pointers.
void Renderer::ReleaseDeviceResources() {
    // An atlas shared with another renderer may hold that one's textures; those are not ours to free.
    if (m_atlas && (m_atlas->TextureOwner() == m_renderer || !m_atlas->TextureOwner()))
        m_atlas->ReleaseTextures();
    m_text.ReleaseTextures();
    m_lights.Release();
}

void Renderer::RestoreDeviceResources() {
    if (m_renderer) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    if (m_atlas && m_renderer) m_atlas->CreateTextures(m_renderer);
}

void Renderer::Close() {
    ReleaseDeviceResources();
    // The renderer goes before the surface or window it draws to, and the video subsystem goes
    // last.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    m_renderer = nullptr, m_surface = nullptr, m_window = nullptr;
    // SDL counts subsystem starts, so this gives back exactly the one start Open made and leaves
    // other users of video running.
    if (m_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoInit = false;
}

// Asks the live renderer rather than the config, so a fallback to software is noticed as well.
bool Renderer::IsSoftware() const {
    SDL_RendererInfo info{};
    return m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::string Renderer::DriverName() const {
    SDL_RendererInfo info{};
    return m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "";
}

int Renderer::Width() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

bool Renderer::SetResolution(int width, int height) {
    if (!m_renderer || width < 1 || height < 1) return false;
    // The config keeps the size asked for; a visible window may get a smaller one from
    // FitToDisplay.
    m_config.width = width, m_config.height = height;
    if (m_window) {
        if (!m_config.hidden) FitToDisplay(width, height);
        SDL_SetWindowSize(m_window, width, height);
        return true;
    }
    // A surface can't change size, so the offscreen renderer and surface are both replaced. If
    // creating the new pair fails, the renderer stays closed and IsOpen reports false.
    ReleaseDeviceResources();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
    m_renderer = nullptr, m_surface = nullptr;
    if (!CreateOffscreen(width, height)) return false;
    RestoreDeviceResources();
    return true;
}

bool Renderer::SetFullscreen(bool on) {
    m_config.fullscreen = on;
    if (!m_window) return false;
    return SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void Renderer::SetQuality(int level) {
    m_config.quality = std::clamp(level, 0, 2);
}

void Renderer::AttachAtlas(TextureAtlas* atlas) {
    // Attaching the same atlas again skips the release and goes straight to CreateTextures, which
    // is how DrawFrame moves it to this renderer. While closed, only the pointer is kept, and Open
    // makes the textures.
    if (m_atlas && m_atlas != atlas) m_atlas->ReleaseTextures();
    m_atlas = atlas;
    if (m_atlas && m_renderer) m_atlas->CreateTextures(m_renderer);
}

void Renderer::BeginFrame(Color color) {
    if (!m_renderer) return;
    // A null target means the window or the offscreen surface, in case an earlier pass left
    // drawing pointed at a texture.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // The background is cleared opaque; the alpha of the passed colour is ignored.
    SDL_SetRenderDrawColor(m_renderer, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), 255);
    SDL_RenderClear(m_renderer);
}

void Renderer::Present() {
    if (!m_renderer) return;
    // Offscreen there is no window to show, but SDL may still hold queued draws, and the flush
    // makes them land in the surface.
    if (m_window)
        SDL_RenderPresent(m_renderer);
    else
        SDL_RenderFlush(m_renderer);
}

// SDL treats the back buffer as invalid after a present, so the frame has to be read before that.
SDL_Surface* Renderer::ReadPixels() const {
    if (!m_renderer) return nullptr;
    const int w = Width(), h = Height();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        log::Warn(std::string("reading the frame failed: ") + SDL_GetError());
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Renderer::SavePng(const std::string& path) const {
    SDL_Surface* frame = ReadPixels();
    if (!frame) return false;
    // Screenshots are opaque: the alpha a blend leaves behind would make viewers show holes.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0);
    // Freed before the conversion is checked, so both outcomes release it.
    SDL_FreeSurface(frame);
    if (!opaque) return false;
    const bool ok = IMG_SavePNG(opaque, path.c_str()) == 0;
    if (!ok) log::Warn("saving " + path + " failed: " + IMG_GetError());
    SDL_FreeSurface(opaque);
    return ok;
}

} // namespace engine
