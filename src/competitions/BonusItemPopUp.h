#pragma once

#include <cstdint>

#include "core/Enumerators.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "net/IBonusItemView.h"

namespace tolvex {

// The bonus popup: it announces a bonus (FC, Tolvex cash, vials or a free contest spin) won on the wheel, earned
// through a client's bonus level or paid for a watched video, and credits it when the player taps OK. Only the
// last bonus shown is credited. The dimmed background does not close it.
class BonusItemPopUp : public UIElement, public IBonusItemView {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  void ShowInfo(Enumerators::BonusNames bonusName, int64_t cash) override;

 private:
  struct Panel {
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> amount;
  };
  void OnClickButtonOK();
  void clientBonusAnalytics();
  static void setActive(const engine::Ref<engine::GameObject>& object, bool active);

  Enumerators::BonusNames _bonusName = Enumerators::BonusNames::FC;
  int64_t _cash = 0;
  int32_t numVials = 1;
  int32_t numTolvex = 50000;
  int32_t numSpin = 1;

  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::Text> _header;
  Panel _fc, _tolvex, _vials, _spin;
  engine::Ref<engine::GameObject> _money;
};

}  // namespace tolvex
