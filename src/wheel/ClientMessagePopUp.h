#pragma once

#include <cstdint>

#include "core/IServerTimeListener.h"
#include "core/RootElement.h"

namespace tolvex {

// The client message popup. The operations the wheel service calls do nothing until the popup is built.
class ClientMessagePopUp : public RootElement, public IServerTimeListener {
 public:
  ClientMessagePopUp();

  // The view whoever opens the popup sets first: 0 fired, 1 account closed, 2 red-zone voicemail, 3 bonus offer.
  int32_t State() const { return _state; }
  void State(int32_t value) { _state = value; }

  virtual void OpenBlock(bool flag) { (void)flag; }
  virtual void CheckClose() {}
  virtual void SetAccountClosed() {}
  void ServerTimeUpdate(engine::DateTime) override {}

 private:
  int32_t _state = 0;
};

}  // namespace tolvex
