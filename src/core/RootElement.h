#pragma once

#include <string>

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// A page or popup that so far only shows and hides its root object: `Init` finds the root under
// the canvas by name (`Utilites::Find`) and hides it, `Show` and `Hide` switch it on and off, and
// a root that has gone with its scene is left alone.
class RootElement : public UIElement {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  engine::GameObject* Root() const { return _root.Get(); }

 protected:
  // `hideAtInit` false keeps the visibility the root has in the scene.
  explicit RootElement(std::string rootName, bool hideAtInit = true);

 private:
  std::string _rootName;
  bool _hideAtInit;
  engine::Ref<engine::GameObject> _root;
};

}  // namespace tolvex
