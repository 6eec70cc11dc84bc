#pragma once

namespace tolvex {

// Registers the game's scene component types with the engine, so that scene data can name them.
// Call it once before the first scene loads; calling it again changes nothing.
void RegisterGameComponents();

}  // namespace tolvex
