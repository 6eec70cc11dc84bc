#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/Component.h"
#include "engine/Properties.h"

namespace engine {

// Maps component type names used in scene data to factories, copiers and named operations that
// scene data may bind to (for example a button's click listeners).
class ComponentRegistry {
 public:
  using Operation = std::function<void(Component&)>;

  static ComponentRegistry& Instance();

  template <class T>
  void Add(const std::string& typeName) {
    static_assert(std::is_base_of_v<Component, T>);
    Entry e;
    e.factory = [] { return Component::Make<T>(); };
    if constexpr (std::is_copy_constructible_v<T>)
      e.copier = [](const Component& c) -> std::shared_ptr<Component> {
        return Component::Make<T>(static_cast<const T&>(c));
      };
    types_[typeName] = std::move(e);
    names_[std::type_index(typeid(T))] = typeName;
  }

  template <class T>
  void AddOperation(const std::string& typeName, const std::string& name, void (T::*operation)()) {
    auto it = types_.find(typeName);
    if (it == types_.end()) throw std::logic_error("unknown component type " + typeName);
    it->second.operations[name] = [operation](Component& c) { (static_cast<T&>(c).*operation)(); };
  }

  bool Has(const std::string& typeName) const { return types_.count(typeName) != 0; }
  // Creates and configures a component; throws std::runtime_error for an unknown type name.
  std::shared_ptr<Component> Create(const std::string& typeName, const Properties& settings) const;
  // A copy with the same settings, or nullptr when the type cannot be copied.
  std::shared_ptr<Component> Copy(const Component& original) const;
  std::string NameOf(const Component& component) const;
  // Finds a named operation of the component's type; nullptr when there is none.
  const Operation* FindOperation(const std::string& typeName, const std::string& name) const;

 private:
  struct Entry {
    std::function<std::shared_ptr<Component>()> factory;
    std::function<std::shared_ptr<Component>(const Component&)> copier;
    std::map<std::string, Operation> operations;
  };
  std::map<std::string, Entry> types_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
