#pragma once

#include <array>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// A short explanation of one figure of a client level: 0 starting cash, 1 commission per hour, 2 daily bonus.
class ClientInfoMessagePopUp : public CloseOnFade, public RootElement {
 public:
  ClientInfoMessagePopUp();
  void Init() override;

  // Shows the popup with header n alone.
  void SetToOpen(int n);

 private:
  void OnClickClose();

  std::array<engine::Ref<engine::GameObject>, 3> _headers;
};

}  // namespace tolvex
