#pragma once

namespace tolvex {

// Registers the UI effect components and the scratch-off surface with the engine's component
// registry, with the operations scene data binds to them.
void RegisterEffectComponents();

}  // namespace tolvex
