#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Properties;

// A listener named in scene data: an operation registered with ComponentRegistry::AddOperation,
// called on the component of that type on the target object. Scene data writes a list of maps:
//
//   onClick:
//     - {component: PlayButtonSound, operation: OnclickButton}          # on the widget's object
//     - {target: ../Panel, component: SomeComponent, operation: Close}  # path relative to it
//
// The target is resolved at each call (see FindObjectFrom), so copies of a template call their
// own objects.
struct PersistentListener {
  std::string target;
  std::string component;
  std::string operation;

  bool operator==(const PersistentListener&) const = default;
};

// Reads a list of listeners; throws std::runtime_error for a malformed entry or one naming an
// operation that is not registered.
std::vector<PersistentListener> ReadPersistentListeners(const Properties& list, std::string_view setting);

// Calls each listener on the objects as seen from `owner`. A listener whose target object or
// component is missing is skipped with a warning.
void CallPersistentListeners(const std::vector<PersistentListener>& listeners, const Component& owner);

}  // namespace engine
