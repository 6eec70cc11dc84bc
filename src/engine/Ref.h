#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// A weak handle to a scene object or component. It never dangles: once the engine has destroyed
// the object, every test of the handle fails and Get() gives nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object != nullptr) {
      auto shared = object->weak_from_this().lock();
      if (shared) weak_ = std::shared_ptr<T>(shared, object);
    }
  }
  Ref(const std::shared_ptr<T>& object) : weak_(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    auto shared = weak_.lock();
    if (!shared || static_cast<const Object*>(shared.get())->IsDestroyed()) return nullptr;
    return shared.get();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { weak_.reset(); }

 private:
  std::weak_ptr<T> weak_;
};

}  // namespace engine
