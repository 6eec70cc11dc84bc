#pragma once

#include <typeinfo>

namespace tolvex {

// What every service registry offers: the service registered under an interface, and the frame tick.
class IServiceLocator {
 public:
  virtual ~IServiceLocator() = default;

  // The service registered under interface T; throws std::out_of_range when there is none.
  template <class T>
  T& GetService() const {
    return *static_cast<T*>(ServiceOf(typeid(T)));
  }
  virtual void Update() = 0;

 protected:
  // The registered service as a pointer to the interface `type`.
  virtual void* ServiceOf(const std::type_info& type) const = 0;
};

}  // namespace tolvex
