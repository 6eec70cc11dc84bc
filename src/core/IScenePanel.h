#pragma once

namespace tolvex {

// A panel that a page carries in its scene data while the panel's class belongs to a part above the page's own:
// that part registers the panel as a scene component on the panel's root, and the page builds it in its Init and
// disposes of it with itself through this view, without knowing the class.
class IScenePanel {
 public:
  virtual ~IScenePanel() = default;

  // Binds the panel's widgets and fills them; building again replaces the earlier panel.
  virtual void Build() = 0;
  // Stops what the panel follows; a panel never built or already disposed of is left as it is.
  virtual void Dispose() = 0;
};

}  // namespace tolvex
