#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "player/Parser.h"

namespace tolvex {

// One parameter of a change action, written at once as its text at the top nesting level: a number as its
// decimal text, a flag as "1" or "0", a date as its ticks, an enumeration value as its number, a text unchanged,
// and a list or record with its parts joined at the next level.
class ActionParam {
 public:
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, ActionParam>)
  ActionParam(const T& value) : _text(Parser::Parse(value, Parser::TopLevel)) {}
  ActionParam(const char* text) : _text(Parser::Parse(std::string(text), Parser::TopLevel)) {}

  const std::string& Text() const { return _text; }

  // The texts of the parameters, in order.
  static std::vector<std::string> Texts(std::initializer_list<ActionParam> params) {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const ActionParam& param : params) texts.push_back(param._text);
    return texts;
  }

 private:
  std::string _text;
};

}  // namespace tolvex
