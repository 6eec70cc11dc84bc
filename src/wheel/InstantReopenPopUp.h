#pragma once

#include <cstdint>
#include <string>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "core/Subscriptions.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tolvex {

// Spends FC to refill every vial or to reopen a closed client account at once; one FC buys one vial.
class InstantReopenPopUp : public CloseOnFade, public RootElement {
 public:
  // What a vial refill pays for: the vials up to the maximum, one refill at a time.
  static constexpr const char* VialRefillKey = "vial refill";

  InstantReopenPopUp();
  void Init() override;
  void Hide() override;
  void Dispose() override;

  // Prepares the popup for refilling the vials (the caller shows it), priced from the confirmed vials.
  void ShowForVials();
  // Prepares and shows the popup for reopening the named client's account for `fc` FC.
  void ShowForClient(int32_t fc, const std::string& clientName);

  // The client offered for reopening.
  std::string name;

 private:
  void OnSyncPlayerDataEvent(const std::string& action);
  void OnClickRefillVials();
  void OnClickReopenClient();
  void OnClickClose();
  // Whether the player holds `price` FC; opens the store when not.
  static bool canPay(uint64_t price);
  // Whether the named client is closed, and will stay so until paid for: the reopening time not yet come and no
  // reopening, paid or free, on its way.
  static bool stillClosed(const std::string& clientName);
  static std::string reopenKey(const std::string& clientName);

  engine::Ref<engine::Button> _buttonRefill;
  engine::Ref<engine::Text> _textPrice;
  engine::Ref<engine::Text> _textQuestion;
  Subscriptions _subs;
};

}  // namespace tolvex
