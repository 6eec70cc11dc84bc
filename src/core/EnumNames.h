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
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tolvex {

template <class E>
struct EnumNames;

// Whether the numbers run 0, 1, 2 ... in the order given: a value's name is found at its number.
constexpr bool EnumNumbersRunInOrder(std::initializer_list<long long> numbers) {
  long long expected = 0;
  for (long long number : numbers)
    if (number != expected++) return false;
  return true;
}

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

// An enumeration and its names come from one list of X(name, number) entries, so they cannot
// drift apart:
//
//   #define TOLVEX_ITEM_TYPE(X) X(SHOES, 0) X(CAR, 1)
//   enum class ItemType : int32_t { TOLVEX_ITEM_TYPE(TOLVEX_ENUM_VALUE) };
//   TOLVEX_ENUM_NAMES(tolvex::Enumerators::ItemType, TOLVEX_ITEM_TYPE)   // at global scope
#define TOLVEX_ENUM_VALUE(name, number) name = number,
#define TOLVEX_ENUM_NAME(name, number) #name,
#define TOLVEX_ENUM_NUMBER(name, number) number,
#define TOLVEX_ENUM_NAMES(Type, LIST)                                                  \
  template <>                                                                          \
  struct tolvex::EnumNames<Type> {                                                     \
    static constexpr std::string_view names[] = {LIST(TOLVEX_ENUM_NAME)};              \
  };                                                                                   \
  static_assert(::tolvex::EnumNumbersRunInOrder({LIST(TOLVEX_ENUM_NUMBER)}),           \
                #Type " must number its values 0, 1, 2 ... in the order of its list");
