/*
 * Maps UI keys to factory functions in two tables, one common and one for the real-stock set, and
 * creates elements from them on request.
 */
#include "core/UIElementRegistry.h"

#include <stdexcept>
#include <string>

#include "core/UIElement.h"

namespace tolvex {

UIElementRegistry& UIElementRegistry::Instance() {
  // Built on the first call, so registrations made during static initialisation find it ready.
  static UIElementRegistry registry;
  return registry;
}

void UIElementRegistry::add(Enumerators::UIElementEnum key, Factory create, bool realStock) {
  auto& table = realStock ? _realStockClasses : _classes;
  const auto [it, added] = table.try_emplace(key, create);
  // Equal factory pointers mean a repeated registration, which is harmless.
  if (!added && it->second != create)
    throw std::logic_error("two page or popup classes for UI key " + std::to_string(static_cast<int>(key)));
}

std::shared_ptr<UIElement> UIElementRegistry::Create(Enumerators::UIElementEnum key, bool realStockSet) const {
  // A key without a real-stock class falls through to the common table.
  if (realStockSet)
    if (const auto it = _realStockClasses.find(key); it != _realStockClasses.end()) return it->second();
  const auto it = _classes.find(key);
  if (it == _classes.end())
    throw std::logic_error("no page or popup class for UI key " + std::to_string(static_cast<int>(key)));
  return it->second();
}

bool UIElementRegistry::Has(Enumerators::UIElementEnum key) const { return _classes.contains(key); }

}  // namespace tolvex
