#pragma once

namespace tolvex {

// Registers every part of the game: the page and popup classes behind the UI keys and the scene
// component types, so that the UI sets can be built and scene data can name them. Call it before
// the first scene loads; calling it again changes nothing.
void RegisterGame();

// The same; the name the start-up code and the scene tests know it by.
inline void RegisterGameComponents() { RegisterGame(); }

}  // namespace tolvex
