#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Enumerators.h"
#include "core/UIElement.h"

namespace tolvex {

// The registry of the current UI set: the elements by key, in registration order, and the list
// of shown elements in the order they were appended. The registry owns the elements; an element
// stands in the shown list at most once, and only while it is registered.
class UIElementControllerBase {
 public:
  UIElementControllerBase() = default;
  virtual ~UIElementControllerBase() = default;
  UIElementControllerBase(const UIElementControllerBase&) = delete;
  UIElementControllerBase& operator=(const UIElementControllerBase&) = delete;

  // Lower-cases the names of the canvas's children, then runs every element's Init in
  // registration order. An element whose scene objects are missing is reported through the
  // debug log and the others still initialise.
  virtual void Init();
  // Runs every element's Dispose in registration order; hides nothing and keeps the set.
  virtual void Dispose();
  // Updates the shown elements from the last appended to the first, re-reading the list before
  // every step, since an element's Update may hide or show others. First it reports the elements
  // of a dropped set that something still holds.
  virtual void Update();

  // Shows the element (also when it is shown already) and appends it to the shown list unless it
  // stands there; null for an unregistered key.
  std::shared_ptr<UIElement> ShowElement(Enumerators::UIElementEnum key);
  // The same; `data` is for the element and unused so far.
  std::shared_ptr<UIElement> ShowElement(Enumerators::UIElementEnum key, const std::any& data);
  // Hides the element (also when it is not shown) and takes it off the shown list.
  void HideElement(Enumerators::UIElementEnum key);
  std::shared_ptr<UIElement> GetElement(Enumerators::UIElementEnum key) const;
  // Hides the shown elements from the earliest shown on, until none is shown.
  void HideAllElements();

  // The keys in registration order, and the shown elements in shown order.
  std::vector<Enumerators::UIElementEnum> RegisteredKeys() const;
  const std::vector<std::shared_ptr<UIElement>>& ShownElements() const { return _activeElements; }

 protected:
  // Adds a new element under a key the set does not hold yet.
  void Register(Enumerators::UIElementEnum key, std::shared_ptr<UIElement> element);
  // Drops a key: its element leaves the shown list and the set without Hide or Dispose.
  void Unregister(Enumerators::UIElementEnum key);
  // Empties the set and the shown list; an element that something still holds at the next Update,
  // once the handlers running now have returned, is reported through the debug log.
  void Clear();
  bool IsEmpty() const { return _elements.empty(); }

 private:
  struct Dropped {
    Enumerators::UIElementEnum key;
    std::string type;
    std::weak_ptr<UIElement> element;
  };
  void reportSurvivors();
  bool isRegistered(const UIElement* element) const;
  void removeShown(const UIElement* element);

  std::vector<std::pair<Enumerators::UIElementEnum, std::shared_ptr<UIElement>>> _elements;
  std::vector<std::shared_ptr<UIElement>> _activeElements;
  // The elements of dropped sets, until the next Update looks whether anything still holds them.
  std::vector<Dropped> _dropped;
};

}  // namespace tolvex
