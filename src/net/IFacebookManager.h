#pragma once

namespace tolvex {

// The social network sign-in.
class IFacebookManager {
 public:
  virtual ~IFacebookManager() = default;
};

}  // namespace tolvex
