#pragma once

#include <memory>

namespace tolvex {

// The contract of every service: start-up, every frame, every fixed step, pause (true) and resume
// (false). A service does nothing in the operations it does not override. Services live in shared
// ownership so that handlers bound to them (timers, events) keep them alive while they are listed.
class IService : public std::enable_shared_from_this<IService> {
 public:
  virtual ~IService() = default;

  virtual void Init() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationPause(bool pauseStatus) {}
};

}  // namespace tolvex
