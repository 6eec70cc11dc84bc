#pragma once

namespace tolvex {

// The games-platform sign-in.
class ISocialManager {
 public:
  virtual ~ISocialManager() = default;
};

}  // namespace tolvex
