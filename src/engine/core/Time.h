#pragma once

namespace engine {

/// The world's clocks. Game time is real time times the time scale; frame time is capped.
struct TimeState {
    float timeScale = 1.0f;
    /// Scaled frame time; inside physics steps it reads the fixed step.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// Fixed physics step in game seconds.
    float fixedDeltaTime = 0.02f;
    /// Longest real frame time counted, seconds.
    float maxFrameTime = 1.0f / 3.0f;
    double time = 0;     // game seconds since the world started
    double realTime = 0; // real seconds since the world started
    long long frameCount = 0;
    bool inFixedStep = false;
};

/// Read access to the current world's clocks from anywhere on the main thread.
class Time {
  public:
    static float DeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double RealTime();
    static long long FrameCount();
};

} // namespace engine
