#pragma once

namespace engine {

// Registers the engine's own component types (UI widgets and the like) under their scene-data
// names. Called by every Engine; registering twice is harmless.
void RegisterBuiltinComponents();

}  // namespace engine
