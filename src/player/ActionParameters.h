#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/Parser.h"

namespace tolvex {

// The parameter texts of one change action, read by position. A position the action reads but the texts lack
// throws std::out_of_range, and a text that does not read as the asked type throws ParserError; either ends the
// action.
class ActionParameters {
 public:
  ActionParameters(std::string_view action, const std::optional<std::vector<std::string>>& texts);

  // How many texts there are; none counts as 0.
  std::size_t Count() const;
  bool Has(std::size_t position) const { return position < Count(); }
  const std::string& Text(std::size_t position) const;

  // The text at `position` read as T at `level`.
  template <class T>
  T Read(std::size_t position, int level = Parser::TopLevel) const {
    return Parser::DeParse<T>(Text(position), level);
  }
  // The value at `position`, which may not be "null" (a record or list the action cannot do without).
  template <class T>
  T ReadPresent(std::size_t position, int level = Parser::TopLevel) const {
    std::optional<T> value = Read<std::optional<T>>(position, level);
    if (!value) throw std::invalid_argument(action_ + ": parameter " + std::to_string(position) + " is null");
    return std::move(*value);
  }

  // `index` as a position in a list of `size` entries named `list`; std::out_of_range when it lies outside.
  std::size_t IndexIn(int64_t index, std::size_t size, std::string_view list) const;
  // std::invalid_argument unless `value` is a finite number: a NaN or infinite amount or price would spread into
  // every sum made from it.
  void RequireFinite(float value, std::string_view what) const;

 private:
  std::string action_;
  const std::optional<std::vector<std::string>>* texts_;
};

}  // namespace tolvex
