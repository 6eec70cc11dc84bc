#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// Run-time state of a component that a copy must not take: a copy (a prefab instance, a cloned
// object) starts from T's default, while a move keeps the value. With it a component's settings
// stay plain members and its copy constructor can be the default one, which copies every setting.
// A class type is wrapped by deriving from it, so the member keeps its own operations. Assigning
// one wrapped member to another does not compile: assign its Value().
template <class T, bool IsClass = std::is_class_v<T>>
class FreshOnCopy;

template <class T>
class FreshOnCopy<T, true> : public T {
 public:
  FreshOnCopy() = default;
  FreshOnCopy(T value) : T(std::move(value)) {}  // NOLINT: stands for the value it holds
  FreshOnCopy(const FreshOnCopy&) : T() {}
  FreshOnCopy(FreshOnCopy&&) noexcept = default;
  // Assigning one such member to another would read as a copy of the value; say Value() instead.
  FreshOnCopy& operator=(const FreshOnCopy&) = delete;
  FreshOnCopy& operator=(FreshOnCopy&&) noexcept = default;
  FreshOnCopy& operator=(T value) {
    Value() = std::move(value);
    return *this;
  }

  T& Value() { return *this; }
  const T& Value() const { return *this; }
};

template <class T>
class FreshOnCopy<T, false> {
 public:
  FreshOnCopy() = default;
  FreshOnCopy(T value) : value_(value) {}  // NOLINT: stands for the value it holds
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy(FreshOnCopy&&) noexcept = default;
  FreshOnCopy& operator=(const FreshOnCopy&) = delete;
  FreshOnCopy& operator=(FreshOnCopy&&) noexcept = default;
  FreshOnCopy& operator=(T value) {
    value_ = value;
    return *this;
  }

  operator T() const { return value_; }  // NOLINT: reads as the value
  T& Value() { return value_; }
  const T& Value() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
