/*
 * Strips separators from text in place, one separator after another.
 */
#include "core/TextSeparators.h"

namespace tolvex {

namespace {

void eraseAll(std::string& text, std::string_view piece) {
  // The search resumes at the position just erased, so separators standing side by side all go.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

}  // namespace

std::string WithoutSeparators(std::string text) {
  for (std::string_view separator : kMessageSeparators) eraseAll(text, separator);
  for (std::string_view separator : kParserSeparators) eraseAll(text, separator);
  return text;
}

}  // namespace tolvex
