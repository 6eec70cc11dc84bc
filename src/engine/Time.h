#pragma once

namespace engine {

// Timing of the current frame of the running engine.
class Time {
 public:
  // Scaled duration of this frame (inside a fixed step: the fixed step's duration).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  // Real-time length of one fixed step.
  static float FixedUnscaledDeltaTime();
  static double GameTime();
  static double UnscaledTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int FrameCount();
  static float TimeSinceLevelLoad();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
