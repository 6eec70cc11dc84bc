#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex::AnswerFields {

// The server's answers read field by field. Each reader throws std::invalid_argument naming the field when the
// answer is too short or the text is not of the field's kind, so a handler stops at the first field it cannot use.

// The field at `index`; `what` names it in the error.
const std::string& At(const std::vector<std::string>& fields, std::size_t index, std::string_view what);
// "True" or "False" in any letter case.
bool Bool(std::string_view text, std::string_view what);
bool Bool(const std::vector<std::string>& fields, std::size_t index, std::string_view what);
// A whole number in its serializer text.
int32_t Int(const std::vector<std::string>& fields, std::size_t index, std::string_view what);
// "True" or "False", as the log lines show a verdict.
const char* BoolText(bool value);

}  // namespace tolvex::AnswerFields
