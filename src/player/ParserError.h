#pragma once

#include <stdexcept>

namespace tolvex {

// A serializer text that cannot be read as the asked kind, or a value that cannot be written at its
// nesting level. The message says which text or value failed.
class ParserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tolvex
