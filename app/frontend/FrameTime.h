#pragma once

namespace engine {
class Engine;
}

namespace tolvex {

// Lets `seconds` of time pass in the game: on virtual time at once, frame after frame; on real time in frames
// at the target frame rate, as the wall clock goes.
void PassTime(engine::Engine& engine, double seconds);
// Runs frames of the target frame rate until the engine's time reaches `until` (in its seconds); none when it is
// there already.
void RunFramesUntil(engine::Engine& engine, double until);
// On real time, runs at once the frames of the wall-clock time that passed since the last frame (while the
// player read the screen and typed); on virtual time nothing passes.
void CatchUp(engine::Engine& engine);

}  // namespace tolvex
