#pragma once

#include "core/IServerTimeListener.h"
#include "core/RootElement.h"

namespace tolvex {

// The client chooser popup. The operations the wheel service calls do nothing until the popup is built.
class SelectAccountPopUp : public RootElement, public IServerTimeListener {
 public:
  SelectAccountPopUp();

  virtual void CheckClients() {}
  virtual void ResetButtons() {}
  void ServerTimeUpdate(engine::DateTime) override {}
};

}  // namespace tolvex
