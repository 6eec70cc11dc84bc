#pragma once

#include <string>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "core/Subscriptions.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tolvex {

// The vials, the countdown to the next one and the two ways to refill them at once. It stays open only while a
// refill is running: with full vials it closes itself.
class VialRefillPopUp : public CloseOnFade, public RootElement {
 public:
  VialRefillPopUp();
  void Init() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void SetData();

 private:
  void OnSyncPlayerDataEvent(const std::string& action);
  void OnServerTimeUpdate(engine::DateTime serverTime);
  void OnClickInstantRefill();
  void OnClickWatchVideo();
  void OnClickClose();

  engine::Ref<engine::GameObject> _blockAD;
  engine::Ref<engine::Text> _textCount, _textTimer, _textPrice;
  Subscriptions _subs;
};

}  // namespace tolvex
