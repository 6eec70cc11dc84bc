#pragma once

#include <memory>
#include <unordered_map>

#include "core/EnumeratorsUI.h"

namespace tolvex {

class UIElement;

// Which page or popup class stands behind each UI key. Each part of the game registers its own
// classes at start; the UI manager builds a state's set from it. A key names the same class in
// every set but the real-stock one, which may name another class under the same key.
class UIElementRegistry {
 public:
  using Factory = std::shared_ptr<UIElement> (*)();

  static UIElementRegistry& Instance();

  // Registering the same class under a key again changes nothing; another class under a taken key
  // throws std::logic_error.
  template <class T>
  void Add(Enumerators::UIElementEnum key) {
    add(key, &make<T>, false);
  }
  template <class T>
  void AddRealStock(Enumerators::UIElementEnum key) {
    add(key, &make<T>, true);
  }

  // A new element of the class under `key`, preferring the real-stock class in that set; throws
  // std::logic_error when no class is registered.
  std::shared_ptr<UIElement> Create(Enumerators::UIElementEnum key, bool realStockSet) const;
  bool Has(Enumerators::UIElementEnum key) const;

 private:
  template <class T>
  static std::shared_ptr<UIElement> make() {
    return std::make_shared<T>();
  }
  void add(Enumerators::UIElementEnum key, Factory create, bool realStock);

  std::unordered_map<Enumerators::UIElementEnum, Factory> _classes;
  std::unordered_map<Enumerators::UIElementEnum, Factory> _realStockClasses;
};

}  // namespace tolvex
