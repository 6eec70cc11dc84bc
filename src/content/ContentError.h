#pragma once

#include <stdexcept>
#include <string>

namespace tolvex {

// A content data file is missing or does not hold what its table needs.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tolvex
