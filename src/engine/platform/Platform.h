#pragma once
// Puts the engine modules together around one World and runs the frame loop: windowed in real time,
// or headless with fixed frames (optionally rendering one moment offscreen to a PNG).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;
class PhysicsWorld;
class TweenSystem;
class AnimatorSystem;
class Input;
class AudioSystem;
class TextureAtlas;
class Renderer;
class RenderSystem;
class UiSystem;
class Preferences;
class SaveStore;

struct PlatformConfig {
    bool headless = false; ///< no window, no audio, fixed frames
    float headlessFrame = 1.0f / 60.0f;
    std::optional<uint64_t> seed; ///< seeds the world's random source
    std::string dataDir;          ///< empty: the default data directory
    bool memoryStorage = false;   ///< saves and preferences in memory only: no file read or written
    std::string screenshotPath;   ///< render offscreen at `screenshotAt` game seconds, write PNG, stop
    double screenshotAt = 0;
    /// SDL render driver ("opengl", "opengles2", "software"); empty: SDL's default for a window and
    /// the bit-identical software surface for headless pictures. A name given to a headless run draws
    /// its pictures through a hidden window of that driver.
    std::string renderDriver;
    int width = 1280, height = 720;
    std::string title = "Hordebreak";
};

/// Owns every module; content code reaches them through the accessors or the world's services.
/// Create one per process; everything runs on the main thread.
class Platform {
  public:
    explicit Platform(const PlatformConfig& config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Opens storage, the window (or offscreen target) and audio. False only when a window was asked
    /// for and none could be opened (the message is logged).
    bool Open();
    /// Runs frames until the world asks to quit, the window closes, `stop()` says so after a frame,
    /// or the screenshot is written. Returns false when the screenshot could not be written.
    bool Run(const std::function<bool()>& stop = {});

    World& world();
    PhysicsWorld& physics();
    TweenSystem& tweens();
    AnimatorSystem& animators();
    Input& input();
    AudioSystem& audio();
    TextureAtlas& atlas();
    RenderSystem& render();
    UiSystem& ui();
    Preferences& prefs();
    SaveStore& save();
    /// Null when headless without a screenshot.
    Renderer* renderer();
    const PlatformConfig& config() const { return m_config; }

    /// Frames run and the CPU time they took (seconds), for the run summary.
    long long Frames() const { return m_frames; }
    /// Windowed runs: the real time between presented frames (seconds) and the game time at each.
    struct FrameSample {
        double gameTime;
        float seconds;
    };
    const std::vector<FrameSample>& FrameTimes() const { return m_frameTimes; }
    double FrameSeconds() const { return m_frameSeconds; }
    /// Called once after every frame with the world still valid (tests, autoplay, profiling).
    std::function<void()> afterFrame;
    /// Called before the window closes a run (so the game can save as its exit does).
    std::function<void()> onQuitRequest;

  private:
    bool Frame(float realDt);
    bool PumpEvents();
    bool TakeScreenshot();

    struct Modules;
    PlatformConfig m_config;
    std::unique_ptr<Modules> m_m;
    long long m_frames = 0;
    std::vector<FrameSample> m_frameTimes;
    double m_frameSeconds = 0;
};

} // namespace engine
