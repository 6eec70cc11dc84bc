#pragma once

// The member table of a serializable record.
//
// The serializer writes a record's members in one fixed order, without names, and reads them back
// by position, so that order has to live in exactly one place: the record's static `Fields()`.
// List the members in the record's text order (data fields first, then get/set properties, each in
// declaration order). Each entry is
//   Field("name", &Record::member)                           a public data member
//   BaseField<Record>("name", &Base::member)                 a data member of a base class
//   Property<Record>("name", getter, setter)                 a get/set pair (member functions or lambdas)
// and either takes ParserIgnoreAttribute{} as a last argument to keep the member out of the text
// (it then keeps whatever the record's default constructor gave it, and its type need not be
// serializable). The member's kind is deduced from its C++ type (ValueKind.h): nested records,
// std::vector, std::map, std::optional and enumerations (with an EnumNames specialisation) compose.
// The record must be default constructible: the reader starts from a default-constructed record.
//
//   struct Stock {
//     uint64_t sharesCount = 0;
//     float sharesPrice = 0;
//     std::optional<std::vector<int32_t>> dailyCounts;   // a list that can be null
//     bool isChangePricemovementAtBorder = false;
//     static constexpr auto Fields() {
//       return std::tuple{
//           Field("sharesCount", &Stock::sharesCount),
//           Field("sharesPrice", &Stock::sharesPrice),
//           Field("dailyCounts", &Stock::dailyCounts),
//           Field("isChangePricemovementAtBorder", &Stock::isChangePricemovementAtBorder, ParserIgnoreAttribute{}),
//       };
//     }
//   };

#include <cstddef>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ValueKind.h"

namespace tolvex {

// Marks a member that is neither written nor read.
struct ParserIgnoreAttribute {};

template <class R, class M, bool Ignored>
struct MemberField {
  using Record = R;
  using Type = M;
  static constexpr bool ignored = Ignored;
  static constexpr ValueKind kind = KindOf<M>;

  std::string_view name;
  M R::*member;

  const M& Get(const R& record) const { return record.*member; }
  void Set(R& record, M value) const { record.*member = std::move(value); }
  // The member itself, for a reader that fills it in place.
  M& Member(R& record) const { return record.*member; }
};

template <class R, class Getter, class Setter, bool Ignored>
struct PropertyField {
  using Record = R;
  using Type = std::remove_cvref_t<std::invoke_result_t<const Getter&, const R&>>;
  static constexpr bool ignored = Ignored;
  static constexpr ValueKind kind = KindOf<Type>;

  std::string_view name;
  Getter getter;
  Setter setter;

  decltype(auto) Get(const R& record) const { return std::invoke(getter, record); }
  void Set(R& record, Type value) const { std::invoke(setter, record, std::move(value)); }
};

template <class R, class M>
constexpr MemberField<R, M, false> Field(std::string_view name, M R::*member) {
  return {name, member};
}

template <class R, class M>
constexpr MemberField<R, M, true> Field(std::string_view name, M R::*member, ParserIgnoreAttribute) {
  return {name, member};
}

// The member pointer is formed where the base may name it, so a base can list its private members
// for the records derived from it.
template <class R, class Base, class M>
  requires std::is_base_of_v<Base, R>
constexpr MemberField<R, M, false> BaseField(std::string_view name, M Base::*member) {
  return {name, member};
}

template <class R, class Getter, class Setter>
constexpr PropertyField<R, Getter, Setter, false> Property(std::string_view name, Getter getter, Setter setter) {
  return {name, getter, setter};
}

template <class R, class Getter, class Setter>
constexpr PropertyField<R, Getter, Setter, true> Property(std::string_view name, Getter getter, Setter setter,
                                                          ParserIgnoreAttribute) {
  return {name, getter, setter};
}

// The number of members that the text holds (the ignored ones left out).
template <SerializableRecord R>
constexpr std::size_t WrittenFieldCount() {
  using Fields = decltype(R::Fields());
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return (std::size_t{0} + ... + (std::tuple_element_t<I, Fields>::ignored ? 0 : 1));
  }
  (std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

namespace fields_detail {
template <class Field, class Fn>
void visitWritten(const Field& field, Fn& fn) {
  if constexpr (!Field::ignored) fn(field);
}
}  // namespace fields_detail

// Calls fn(field) for each member that the text holds, in text order. The table is made once, not
// at each call.
template <SerializableRecord R, class Fn>
void ForEachWrittenField(Fn&& fn) {
  static const auto fields = R::Fields();
  std::apply([&](const auto&... field) { (fields_detail::visitWritten(field, fn), ...); }, fields);
}

}  // namespace tolvex
