#pragma once

#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace tolvex {

// Text forms of small engine values.
class Extensions {
 public:
  Extensions() = delete;
  // "x;y;z", each in the general form of a single-precision float with "." as decimal point.
  static std::string VectorToString(engine::Vector3 vector);
  // Reads the first three ";"-separated pieces; throws std::invalid_argument when there are fewer
  // or one is not a number.
  static engine::Vector3 StringToVector(std::string_view str);
};

}  // namespace tolvex
