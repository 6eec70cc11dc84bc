#pragma once

// The value names of a game enumeration, for texts that carry an enumeration by name.
//
// Every enumeration that the serializer reads specialises EnumNames with its names in value order
// (the value numbered 0 first, then 1, ...):
//
//   template <> struct tolvex::EnumNames<Enumerators::ItemType> {
//     static constexpr std::string_view names[] = {"SHOES", "CAR", "WATCH", "HOUSE", "GIRLFRIEND"};
//   };

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tolvex {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::names[0] } -> std::convertible_to<std::string_view>;
};

// The name of a value, or none for a number that names no value.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
  const auto number = static_cast<std::underlying_type_t<E>>(value);
  if constexpr (std::is_signed_v<decltype(number)>)
    if (number < 0) return std::nullopt;
  if (static_cast<std::size_t>(number) >= std::size(EnumNames<E>::names)) return std::nullopt;
  return std::string_view(EnumNames<E>::names[static_cast<std::size_t>(number)]);
}

// The value of an exact (case-sensitive) name, or none.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(EnumNames<E>::names); ++i)
    if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace tolvex
