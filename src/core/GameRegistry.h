#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tolvex {

class UIElementRegistry;

// What a part of the game registers at start: its page and popup classes by UI key, and the
// component types its scene data names.
struct GameRegistry {
  UIElementRegistry& ui;
  engine::ComponentRegistry& components;
};

}  // namespace tolvex
