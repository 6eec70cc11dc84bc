#pragma once

#include <string>

#include "core/TypeName.h"

namespace tolvex {

// How a registry tells interfaces apart. It needs only the interface's declaration, so a caller
// that names a service it never calls need not include its header.
struct ServiceId {
  const void* key;
  std::string (*name)();

  template <class T>
  static ServiceId Of() {
    return {&Tag<T>::key, &FullTypeNameOf<T>};
  }

 private:
  template <class T>
  struct Tag {
    static inline char key = 0;  // not const, so no two tags can be merged
  };
};

// What every service registry offers: the service registered under an interface, and the frame tick.
class IServiceLocator {
 public:
  virtual ~IServiceLocator() = default;

  // The service registered under interface T; throws std::out_of_range when there is none.
  template <class T>
  T& GetService() const {
    return *static_cast<T*>(ServiceOf(ServiceId::Of<T>()));
  }
  virtual void Update() = 0;

 protected:
  friend class MM;
  // The registered service as a pointer to the interface `id`.
  virtual void* ServiceOf(ServiceId id) const = 0;
};

}  // namespace tolvex
