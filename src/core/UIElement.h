#pragma once

#include <memory>

namespace tolvex {

// A page or popup of the current state's UI set. `Init` runs once, after the whole set has been
// registered: it finds the element's scene objects, binds its handlers and leaves it hidden.
// `Show` may run on an element that is already shown and `Hide` on one that is not; `Dispose`
// runs when the set is dropped, without a `Hide` before it.
//
// Elements live in shared ownership, so a timer or event handler bound to one keeps it alive
// for as long as the handler is listed.
class UIElement : public std::enable_shared_from_this<UIElement> {
 public:
  virtual ~UIElement() = default;

  virtual void Init() = 0;
  virtual void Update() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
};

}  // namespace tolvex
