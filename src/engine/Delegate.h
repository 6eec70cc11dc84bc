#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// A callable bound to an object and one of its operations. Two delegates are equal when they are
// bound to the same object and the same operation, so a freshly made handler for the same pair
// finds the one registered earlier. A delegate bound to an object that is owned by a shared_ptr
// keeps that object alive for as long as the delegate exists.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <class T>
  Delegate(T* object, void (T::*operation)(Args...)) : target_(object), operation_(keyOf(operation)) {
    keepAlive_ = lockOwner(object);
    fn_ = [object, operation](Args... args) { (object->*operation)(std::forward<Args>(args)...); };
  }

  template <class T>
  Delegate(const std::shared_ptr<T>& object, void (T::*operation)(Args...)) : Delegate(object.get(), operation) {
    keepAlive_ = object;
  }

  Delegate(void (*function)(Args...)) : target_(nullptr), operation_(keyOf(function)) {
    fn_ = [function](Args... args) { function(std::forward<Args>(args)...); };
  }

  // A callable whose identity is given explicitly: the same (owner, key) pair compares equal.
  static Delegate Bind(const void* owner, std::string_view key, std::function<void(Args...)> fn,
                       std::shared_ptr<void> keepAlive = nullptr) {
    Delegate d;
    d.target_ = owner;
    d.operation_ = std::string("fn:") + std::string(key);
    d.fn_ = std::move(fn);
    d.keepAlive_ = std::move(keepAlive);
    return d;
  }

  void operator()(Args... args) const {
    if (!fn_) throw std::logic_error("call of an empty delegate");
    fn_(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // The same delegate that keeps nothing alive: for a holder that only needs to find it again.
  Delegate Unowned() const {
    Delegate d = *this;
    d.keepAlive_.reset();
    return d;
  }
  bool operator==(const Delegate& other) const { return target_ == other.target_ && operation_ == other.operation_; }
  const void* Target() const { return target_; }

 private:
  template <class P>
  static std::string keyOf(P pointer) {
    std::string key(sizeof(P), '\0');
    std::memcpy(key.data(), &pointer, sizeof(P));
    return key;
  }

  template <class T>
  static std::shared_ptr<void> lockOwner(T* object) {
    if constexpr (requires { object->weak_from_this(); }) {
      if (object != nullptr) return object->weak_from_this().lock();
    }
    return nullptr;
  }

  const void* target_ = nullptr;
  std::string operation_;
  std::shared_ptr<void> keepAlive_;
  std::function<void(Args...)> fn_;
};

}  // namespace engine
