#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/Enumerators.h"
#include "core/RootElement.h"
#include "engine/Ref.h"
#include "net/IBonusItemView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tolvex {

// A bonus won on the wheel, through a client's bonus level or for a rewarded video; OK credits it. Only OK ends
// it: the background does not close it.
class BonusItemPopUp : public RootElement, public IBonusItemView {
 public:
  BonusItemPopUp();
  void Init() override;

  // A `cash` of 0 means the default amount for Tolvex cash and vials; a free spin is always `numSpin`. A bonus shown
  // while another waits for its OK queues behind it, so every bonus shown is credited.
  void ShowInfo(Enumerators::BonusNames bonusName, int64_t cash) override;

  int32_t numVials = 1;
  int32_t numTolvex = 50000;
  int32_t numSpin = 1;

 private:
  struct Pending {
    Enumerators::BonusNames bonusName;
    int64_t cash;
  };

  void Fill(Enumerators::BonusNames bonusName, int64_t cash);
  void SendClientBonusAnalytics();
  void OnClickButtonOK();

  Enumerators::BonusNames _bonusName = Enumerators::BonusNames::FC;
  int64_t _cash = 0;
  bool _waitsForOK = false;
  std::deque<Pending> _queued;

  engine::Ref<engine::Text> _header, _textFC, _textTolvex, _textVials, _textSpin;
  engine::Ref<engine::GameObject> _panelFC, _panelTolvex, _panelVials, _panelSpin, _money;
};

}  // namespace tolvex
