#pragma once

namespace tolvex {

// Sound effects and music.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
};

}  // namespace tolvex
