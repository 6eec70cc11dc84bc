#pragma once

namespace engine {
class Engine;
}

namespace tolvex {

// Lets `seconds` of time pass in the game: on virtual time at once, frame after frame; on real time in frames
// at the target frame rate, as the wall clock goes.
void PassTime(engine::Engine& engine, double seconds);

}  // namespace tolvex
