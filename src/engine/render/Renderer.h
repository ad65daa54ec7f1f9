#pragma once
// The SDL side of drawing: a window with an SDL_Renderer, or an offscreen software renderer on a
// surface for screenshots. Owns the device-bound helpers (text, lights) and keeps an attached atlas's
// textures alive across renderer re-creation.

#include "engine/render/LightMap.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

/// How to open the renderer. Sizes in pixels.
struct RendererConfig {
    std::string title = "Hordebreak";
    int width = 1280;
    int height = 720;
    bool offscreen = false; ///< software renderer on a surface: no window, no display, bit-identical output
    /// SDL render driver for a window ("opengl", "opengles2", "software"); empty: SDL's default pick.
    std::string driver;
    bool hidden = false; ///< window never shown: draws through the window's renderer (tests, screenshots)
    bool vsync = true;
    bool fullscreen = false; ///< desktop full screen
    int quality = 2;         ///< 0 low, 1 medium, 2 high (see SetQuality)
};

/// Opens once, draws many frames. Window mode asks for an accelerated renderer with vsync and falls
/// back to software; offscreen works under SDL_VIDEODRIVER=dummy. Call from the main thread only.
class Renderer {
  public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Opens the window or the offscreen target; false (error logged) when neither could be made.
    bool Open(const RendererConfig& config);
    /// Releases every texture, the renderer and the window. Safe to call twice.
    void Close();
    bool IsOpen() const { return m_renderer != nullptr; }
    bool IsOffscreen() const { return m_surface != nullptr; }
    /// True when SDL fell back to (or was asked for) the software renderer.
    bool IsSoftware() const;
    /// The SDL render driver in use ("opengl", "software"...); empty when closed.
    std::string DriverName() const;

    SDL_Renderer* Sdl() const { return m_renderer; }
    SDL_Window* Window() const { return m_window; }
    /// Current drawable size in pixels (follows window resizes).
    int Width() const;
    int Height() const;

    /// Resizes the window, or recreates the offscreen target (textures are remade). False on failure.
    bool SetResolution(int width, int height);
    bool SetFullscreen(bool on);
    bool IsFullscreen() const { return m_config.fullscreen; }
    /// 0 low: quarter-size light map with hard glow bands, square particles, plain trails;
    /// 1 medium: half-size soft light map, soft particles; 2 high: full-size light map, glowing trails.
    void SetQuality(int level);
    int Quality() const { return m_config.quality; }

    /// Keeps `atlas`'s textures made for this renderer (now and after any re-creation). The atlas must
    /// outlive the attachment; pass nullptr to detach (its textures are released).
    void AttachAtlas(TextureAtlas* atlas);
    TextureAtlas* Atlas() const { return m_atlas; }
    TextRenderer& Text() { return m_text; }
    LightMap& Lights() { return m_lights; }

    /// Clears the screen to `color` and resets the target, blend mode and viewport.
    void BeginFrame(Color color);
    /// Shows the frame (a flush when offscreen).
    void Present();
    /// Writes the current frame as a PNG of Width() x Height(); call after drawing, before Present.
    bool SavePng(const std::string& path) const;
    /// Reads the current frame's pixels as ARGB8888 into a new surface (caller frees); nullptr on failure.
    SDL_Surface* ReadPixels() const;

  private:
    bool CreateWindowed();
    bool CreateOffscreen(int width, int height);
    void ReleaseDeviceResources();
    void RestoreDeviceResources();

    RendererConfig m_config;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    TextureAtlas* m_atlas = nullptr;
    TextRenderer m_text;
    LightMap m_lights;
    bool m_videoInit = false;
};

} // namespace engine
