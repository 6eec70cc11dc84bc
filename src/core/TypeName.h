#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Outside the game's namespace, so that the compiler writes the type's full name in the signature.
template <class T>
constexpr std::string_view TolvexTypeSignature() {
  return __PRETTY_FUNCTION__;
}

namespace tolvex {

// The full name of a type as the service errors show it: namespaces and the type name joined by
// points, as in "tolvex.TimerManager".
std::string FullTypeName(const std::type_info& type);

// The same name read from the signature the compiler writes for `TolvexTypeSignature<T>`; it
// works for types that are only declared, which `typeid` refuses.
std::string FullTypeNameFromSignature(std::string_view signature);

template <class T>
std::string FullTypeNameOf() {
  return FullTypeNameFromSignature(TolvexTypeSignature<T>());
}

}  // namespace tolvex
