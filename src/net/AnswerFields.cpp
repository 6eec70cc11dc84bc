/*
 * Turns the text fields of a server answer into checked values. The readers that take the whole
 * answer go through At for the bounds check, and a failed number parse is rethrown naming the
 * field.
 */
#include "net/AnswerFields.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "player/Parser.h"

namespace tolvex::AnswerFields {

namespace {

bool sameIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values other than EOF, so each char is made
           // unsigned first.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// Returns a reference into `fields`, so it lasts no longer than the vector's element. With three
// fields, index 2 is the last that works and 3 throws.
const std::string& At(const std::vector<std::string>& fields, std::size_t index, std::string_view what) {
  if (index >= fields.size())
    throw std::invalid_argument("the answer ends before its field " + std::to_string(index) + " (" +
                                std::string(what) + ")");
  return fields[index];
}

bool Bool(std::string_view text, std::string_view what) {
  if (sameIgnoringCase(text, "true")) return true;
  if (sameIgnoringCase(text, "false")) return false;
  throw std::invalid_argument("the field " + std::string(what) + " is not True or False");
}

bool Bool(const std::vector<std::string>& fields, std::size_t index, std::string_view what) {
  return Bool(At(fields, index, what), what);
}

int32_t Int(const std::vector<std::string>& fields, std::size_t index, std::string_view what) {
  const std::string& text = At(fields, index, what);
  try {
    return Parser::DeParse<int32_t>(text);
  } catch (const std::exception&) {
    throw std::invalid_argument("the field " + std::string(what) + " is not a whole number");
  }
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace tolvex::AnswerFields
