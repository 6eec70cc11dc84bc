#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

namespace tolvex {

// The kinds of value a serializer text can hold. The kind of a C++ type is deduced from the type
// itself (see KindOf), so a record's member table never has to spell it out.
enum class ValueKind {
  Unsupported,
  Text,  // std::string; std::optional<std::string> when null must survive
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Bool,
  DateTime,     // engine::DateTime, by its ticks
  TimeSpan,     // engine::TimeSpan
  Enumeration,  // any enum with an EnumNames specialisation
  Optional,     // std::optional of a value kind (numbers, flags, dates, enumerations, colours)
  Colour,       // engine::Color
  List,         // std::vector (lists and arrays share one text)
  Dictionary,   // std::map
  Record,       // a type with a static Fields() table (RecordFields.h)
};

constexpr bool IsIntegerKind(ValueKind kind) {
  return kind == ValueKind::Int32 || kind == ValueKind::UInt32 || kind == ValueKind::Int64 || kind == ValueKind::UInt64;
}

// A record declares its members in text order with a static `Fields()` returning a std::tuple.
template <class T>
concept SerializableRecord = std::is_class_v<T> && requires {
  typename std::tuple_size<decltype(T::Fields())>::type;
};

namespace kind_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};

template <class T, class... Ts>
inline constexpr bool isOneOf = (std::is_same_v<T, Ts> || ...);

template <class T>
constexpr ValueKind kindOf() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, std::string>)
    return ValueKind::Text;
  else if constexpr (std::is_same_v<U, bool>)
    return ValueKind::Bool;
  else if constexpr (isOneOf<U, int, long, long long> && sizeof(U) == 4)
    return ValueKind::Int32;
  else if constexpr (isOneOf<U, unsigned, unsigned long, unsigned long long> && sizeof(U) == 4)
    return ValueKind::UInt32;
  else if constexpr (isOneOf<U, int, long, long long> && sizeof(U) == 8)
    return ValueKind::Int64;
  else if constexpr (isOneOf<U, unsigned, unsigned long, unsigned long long> && sizeof(U) == 8)
    return ValueKind::UInt64;
  else if constexpr (std::is_same_v<U, float>)
    return ValueKind::Float;
  else if constexpr (std::is_same_v<U, engine::DateTime>)
    return ValueKind::DateTime;
  else if constexpr (std::is_same_v<U, engine::TimeSpan>)
    return ValueKind::TimeSpan;
  else if constexpr (std::is_enum_v<U>)
    return ValueKind::Enumeration;
  else if constexpr (std::is_same_v<U, engine::Color>)
    return ValueKind::Colour;
  else if constexpr (IsVector<U>::value)
    return ValueKind::List;
  else if constexpr (IsMap<U>::value)
    return ValueKind::Dictionary;
  else if constexpr (IsOptional<U>::value) {
    // An optional text, list, dictionary or record is that kind with a null; any other optional is
    // the optional-value kind, whose null is "absent".
    constexpr ValueKind inner = kindOf<typename U::value_type>();
    if constexpr (inner == ValueKind::Text || inner == ValueKind::List || inner == ValueKind::Dictionary ||
                  inner == ValueKind::Record)
      return inner;
    else if constexpr (inner == ValueKind::Unsupported || inner == ValueKind::Optional)
      return ValueKind::Unsupported;
    else
      return ValueKind::Optional;
  } else if constexpr (IsSharedPtr<U>::value) {
    // A shared record is that record or null, written as the optional record is.
    if constexpr (SerializableRecord<typename U::element_type>)
      return ValueKind::Record;
    else
      return ValueKind::Unsupported;
  } else if constexpr (SerializableRecord<U>)
    return ValueKind::Record;
  else
    return ValueKind::Unsupported;
}

}  // namespace kind_detail

template <class T>
inline constexpr ValueKind KindOf = kind_detail::kindOf<T>();

// A std::optional that stands for a text, list, dictionary or record that may be null.
template <class T>
inline constexpr bool IsNullable =
    kind_detail::IsOptional<std::remove_cv_t<T>>::value&& KindOf<T> != ValueKind::Optional;

// A std::shared_ptr of a record: the record, or null when empty.
template <class T>
inline constexpr bool IsSharedRecord = kind_detail::IsSharedPtr<std::remove_cv_t<T>>::value;

}  // namespace tolvex
