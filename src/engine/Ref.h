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
      if (shared) {
        weak_ = std::shared_ptr<T>(shared, object);
        raw_ = object;
      }
    }
  }
  Ref(const std::shared_ptr<T>& object) : weak_(object), raw_(object.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Objects live and die on the main thread, so one whose owner has not let go yet is still there: no lock.
  T* Get() const {
    if (raw_ == nullptr || weak_.expired() || static_cast<const Object*>(raw_)->IsDestroyed()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    weak_.reset();
    raw_ = nullptr;
  }

 private:
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

}  // namespace engine
