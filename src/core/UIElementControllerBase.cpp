/*
 * Keeps a set of UI elements under their keys and tracks which of them are shown. Elements enter
 * through Register, are initialised together by Init, and then move on and off the shown list
 * through ShowElement and HideElement. Element callbacks may call back into this object and change
 * either list, so the walks work on copies, or read the list afresh at each step, and hold a
 * shared pointer during the call. Clear leaves weak references behind, which the next Update
 * checks once.
 */
#include "core/UIElementControllerBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/MM.h"
#include "core/TypeName.h"
#include "core/UILookup.h"
#include "engine/GameObject.h"
#include "core/IDebugManager.h"

namespace tolvex {

namespace {

std::string keyName(Enumerators::UIElementEnum key) {
  const auto name = EnumName(key);
  return name ? std::string(*name) : std::to_string(static_cast<int>(key));
}

}  // namespace

void UIElementControllerBase::Init() {
  // Without a canvas the renaming is skipped and the elements still initialise. Direct children
  // alone are renamed.
  if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
    for (const auto& child : canvas->Children()) child->SetName(UILookup::LowerCase(child->Name()));
  }
  // The copy keeps the walk valid and the elements alive if an Init changes the set.
  const auto elements = _elements;
  for (const auto& [key, element] : elements) {
    try {
      element->Init();
    } catch (const UIObjectMissing& missing) {
      // typeid on a reference to a polymorphic base yields the actual class, so the log names the
      // page or popup itself.
      const UIElement& failed = *element;
      MM::DebugManager().Log("UI element " + keyName(key) + " (" + FullTypeName(typeid(failed)) +
                             ") did not initialise: " + missing.what());
    }
  }
}

void UIElementControllerBase::Dispose() {
  const auto elements = _elements;
  for (const auto& entry : elements) entry.second->Dispose();
}

void UIElementControllerBase::Update() {
  reportSurvivors();
  // The index is signed so that an empty list starts at -1 and skips the loop.
  for (auto position = static_cast<std::ptrdiff_t>(_activeElements.size()) - 1; position >= 0; --position) {
    // With three shown, if the last one hides itself and another, one is left when position is 1,
    // so the walk ends until the next frame.
    if (static_cast<std::ptrdiff_t>(_activeElements.size()) <= position) return;
    const std::shared_ptr<UIElement> element = _activeElements[static_cast<std::size_t>(position)];
    element->Update();
  }
}

std::shared_ptr<UIElement> UIElementControllerBase::ShowElement(Enumerators::UIElementEnum key, const std::any&) {
  return ShowElement(key);
}

std::shared_ptr<UIElement> UIElementControllerBase::ShowElement(Enumerators::UIElementEnum key) {
  std::shared_ptr<UIElement> element = GetElement(key);
  if (!element) return nullptr;
  // Show runs before the listing, and the check afterwards compares the object, not the key: a new
  // set may hold another element under the same key.
  element->Show();
  // Its Show may have replaced the set (a state change disposes it); a dropped element is not listed.
  if (isRegistered(element.get()) &&
      std::find(_activeElements.begin(), _activeElements.end(), element) == _activeElements.end())
    _activeElements.push_back(element);
  return element;
}

void UIElementControllerBase::HideElement(Enumerators::UIElementEnum key) {
  std::shared_ptr<UIElement> element = GetElement(key);
  if (!element) return;
  element->Hide();
  removeShown(element.get());
}

std::shared_ptr<UIElement> UIElementControllerBase::GetElement(Enumerators::UIElementEnum key) const {
  for (const auto& [registered, element] : _elements)
    if (registered == key) return element;
  return nullptr;
}

void UIElementControllerBase::HideAllElements() {
  // Removing the front element after its Hide makes the loop advance even if that Hide left the
  // list alone.
  while (!_activeElements.empty()) {
    const std::shared_ptr<UIElement> first = _activeElements.front();
    first->Hide();
    removeShown(first.get());
  }
}

std::vector<Enumerators::UIElementEnum> UIElementControllerBase::RegisteredKeys() const {
  std::vector<Enumerators::UIElementEnum> keys;
  keys.reserve(_elements.size());
  for (const auto& entry : _elements) keys.push_back(entry.first);
  return keys;
}

void UIElementControllerBase::Register(Enumerators::UIElementEnum key, std::shared_ptr<UIElement> element) {
  // Other methods call through each stored pointer without a test, so null is refused here.
  if (!element) throw std::invalid_argument("no element for UI key " + keyName(key));
  if (GetElement(key)) throw std::logic_error("the UI set already holds " + keyName(key));
  _elements.emplace_back(key, std::move(element));
}

void UIElementControllerBase::Unregister(Enumerators::UIElementEnum key) {
  const auto it = std::find_if(_elements.begin(), _elements.end(), [key](const auto& e) { return e.first == key; });
  if (it == _elements.end()) return;
  // Has to come before the erase, which invalidates the iterator and may free the element.
  removeShown(it->second.get());
  _elements.erase(it);
}

// A handler or timer bound to an element keeps it alive, and it may go on running after its set
// has gone; the game allows that, but it is rarely meant, so the debug log says which. The set is
// often dropped from inside an element's own handler (a tap that changes the state), which holds
// the element until it returns: the check waits for the next update, when every handler has.
void UIElementControllerBase::Clear() {
  for (const auto& [key, element] : _elements) {
    // The type name is taken now, since a weak reference can't supply it once the element is gone.
    const UIElement& held = *element;
    _dropped.push_back({key, FullTypeName(typeid(held)), element});
  }
  _elements.clear();
  _activeElements.clear();
}

void UIElementControllerBase::reportSurvivors() {
  if (_dropped.empty()) return;
  std::vector<Dropped> dropped;
  // Swapping first means each entry is checked once, and entries added during logging wait for the
  // next Update.
  dropped.swap(_dropped);
  for (const Dropped& entry : dropped)
    if (!entry.element.expired())
      MM::DebugManager().Log("UI element " + keyName(entry.key) + " (" + entry.type +
                             ") outlives its set: a handler or timer still holds it");
}

bool UIElementControllerBase::isRegistered(const UIElement* element) const {
  return std::any_of(_elements.begin(), _elements.end(),
                     [element](const auto& entry) { return entry.second.get() == element; });
}

void UIElementControllerBase::removeShown(const UIElement* element) {
  const auto it = std::find_if(_activeElements.begin(), _activeElements.end(),
                               [element](const auto& shown) { return shown.get() == element; });
  if (it != _activeElements.end()) _activeElements.erase(it);
}

}  // namespace tolvex
