#pragma once

#include <optional>
#include <string_view>

namespace tolvex {

// A version text such as "1.2.10" or "1.0.5b2": what comes before the first "b", its first three pieces between
// the dots read as decimal numbers.
struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int patch = 0;

  // None when the text has fewer than three pieces or a piece that is not a decimal number.
  static std::optional<VersionNumbers> Read(std::string_view text);
  // 100 x major + 10 x minor + patch, the figure the versions were long compared by.
  int Weighted() const { return 100 * major + 10 * minor + patch; }
  // Whether this version comes before `other`. Major, minor and patch are compared in turn, so that
  // 1.2.10 comes before 1.3.0 and 1.2.0 after 1.1.15, which the weighted figure gets wrong once a piece
  // passes 9; wherever the figure is right the answer is the same.
  bool IsBefore(const VersionNumbers& other) const;
};

}  // namespace tolvex
