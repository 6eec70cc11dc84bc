#pragma once

namespace tolvex {

// Registers the sound holder and the button sound with the engine's component registry, so that
// scene data can name them ("SoundHolderComponent", "PlayButtonSound" with its operation
// "OnclickButton"). Run once before the first scene that uses them loads; running it again is
// harmless.
void RegisterSoundComponents();

}  // namespace tolvex
