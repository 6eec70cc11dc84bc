/*
 * Reads listeners from scene data and later calls them by name. ReadPersistentListeners checks the
 * shape of each entry and that its operation is registered, so a misspelt name fails at load; the
 * target object is looked up only when CallPersistentListeners runs. At that point a missing
 * target costs a warning instead of an exception.
 */
#include "engine/ui/PersistentListener.h"

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"

namespace engine {

std::vector<PersistentListener> ReadPersistentListeners(const Properties& list, std::string_view setting) {
  std::vector<PersistentListener> out;
  // A setting left out means no listeners, which is not an error.
  if (list.IsNull()) return out;
  const std::string where = "setting '" + std::string(setting) + "'";
  if (!list.IsList()) throw std::runtime_error(where + " needs a list of listeners");
  for (const auto& item : list.Items()) {
    if (!item.IsMap()) throw std::runtime_error(where + ": a listener needs component and operation");
    for (const auto& [key, value] : item.Fields())
      if (key != "target" && key != "component" && key != "operation")
        throw std::runtime_error(where + ": unknown listener field '" + key + "'");
    PersistentListener l{item.String("target"), item.String("component"), item.String("operation")};
    if (l.component.empty() || l.operation.empty())
      throw std::runtime_error(where + ": a listener needs component and operation");
    if (ComponentRegistry::Instance().FindOperation(l.component, l.operation) == nullptr)
      throw std::runtime_error(where + ": no operation '" + l.operation + "' on component type '" + l.component + "'");
    out.push_back(std::move(l));
  }
  return out;
}

void CallPersistentListeners(const std::vector<PersistentListener>& listeners, const Component& owner) {
  // An ownerless component has no object to resolve targets from, so its listeners are skipped
  // without a warning.
  if (listeners.empty() || owner.Owner() == nullptr) return;
  for (const auto& l : listeners) {
    GameObject* target = FindObjectFrom(owner.gameObject(), l.target);
    Component* component = nullptr;
    // Takes the first live component whose type name matches exactly; further ones of the same
    // type are not called.
    if (target != nullptr)
      for (const auto& c : target->Components())
        if (!c->IsDestroyed() && c->TypeName() == l.component) {
          component = c.get();
          break;
        }
    const auto* operation = ComponentRegistry::Instance().FindOperation(l.component, l.operation);
    if (component == nullptr || operation == nullptr) {
      Log::Warning("Listener " + l.component + "." + l.operation + " of '" + owner.gameObject().Path() +
                   "' finds no target" + (l.target.empty() ? std::string() : " at '" + l.target + "'"));
      // The rest of the list still runs.
      continue;
    }
    (*operation)(*component);
  }
}

}  // namespace engine
