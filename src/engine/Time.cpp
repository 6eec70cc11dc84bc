/*
 * Reads and adjusts the TimeState of the current engine. The state is looked up on every call, so
 * nothing is cached here and an engine must be current.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

namespace {
TimeState& t() { return Engine::Current().Time(); }
}  // namespace

float Time::DeltaTime() { return t().inFixedStep ? t().fixedDeltaTime : t().deltaTime; }
float Time::UnscaledDeltaTime() { return t().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return t().fixedDeltaTime; }
float Time::FixedUnscaledDeltaTime() { return t().fixedDeltaTime; }
double Time::GameTime() { return t().time; }
double Time::UnscaledTime() { return t().unscaledTime; }
float Time::TimeScale() { return t().timeScale; }
// Negative scales become 0, so -2 pauses game time instead of reversing it.
void Time::SetTimeScale(float scale) { t().timeScale = scale < 0 ? 0 : scale; }
int Time::FrameCount() { return t().frameCount; }
// Subtracts as doubles before narrowing, which keeps small differences exact late in a long run.
float Time::TimeSinceLevelLoad() { return static_cast<float>(t().time - t().sceneLoadTime); }
int Time::TargetFrameRate() { return t().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { t().targetFrameRate = fps; }

}  // namespace engine
