/*
 * Creates, copies and names components through one shared table. Types are found by registered
 * name when creating and by runtime type when copying or naming, the latter leading back to the
 * name.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& typeName, const Properties& settings) const {
  auto it = types_.find(typeName);
  if (it == types_.end()) throw std::runtime_error("unknown component type '" + typeName + "'");
  auto component = it->second.factory();
  // Every type takes "enabled", so the registry reads it and no type has to.
  const bool enabled = settings.IsMap() ? settings.Bool("enabled", true) : true;
  component->Configure(settings.Without("enabled"));
  // Applied after Configure, so the scene's value has the last word; with no owner yet, no engine
  // call follows.
  component->SetEnabled(enabled);
  return component;
}

std::shared_ptr<Component> ComponentRegistry::Copy(const Component& original) const {
  // typeid gives the dynamic type, so an unregistered subclass of a registered type yields null,
  // not a copy cut down to its base.
  auto name = names_.find(std::type_index(typeid(original)));
  if (name == names_.end()) return nullptr;
  const auto& entry = types_.at(name->second);
  return entry.copier ? entry.copier(original) : nullptr;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto name = names_.find(std::type_index(typeid(component)));
  return name == names_.end() ? std::string() : name->second;
}

const ComponentRegistry::Operation* ComponentRegistry::FindOperation(const std::string& typeName,
                                                                     const std::string& name) const {
  auto it = types_.find(typeName);
  if (it == types_.end()) return nullptr;
  auto op = it->second.operations.find(name);
  // Points into the registry's own entry, so the caller must not delete it.
  return op == it->second.operations.end() ? nullptr : &op->second;
}

}  // namespace engine
