/*
 * Closes the notice on a click and picks the next popup from the crown count after the award,
 * where 0 stands for a completed set of 25.
 */
#include "competitions/PrestigeTimePopUp.h"

#include <memory>

#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"

namespace tolvex {

PrestigeTimePopUp::PrestigeTimePopUp() : RootElement("PrestigeTimePopUp") {}

void PrestigeTimePopUp::Init() {
  RootElement::Init();
  UILookup::Widget<engine::Button>(*Root(), "Button_Gotit")
      .onClick.AddListener(WeakTap(this, &PrestigeTimePopUp::OnClickButtonGotIt, "gotit"));
}

uint64_t PrestigeTimePopUp::CrownsAfterAward(uint64_t crownNow, uint64_t crownAtCollect) {
  // A count that differs from the one at collection already includes the award. With 24 at
  // collection, a player still at 24 gives 25 % 25 = 0, and one already at 0 returns 0, so both
  // timings agree.
  if (crownNow != crownAtCollect) return crownNow;
  return (crownAtCollect + 1) % CrownsPerTrillionairesCrown;
}

uint64_t PrestigeTimePopUp::CrownsAfterAward() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Without a player the current count is taken as 0.
  const uint64_t now = player ? player->crown : 0;
  return CrownsAfterAward(now, MM::StockMarketManager().CatchCrown());
}

void PrestigeTimePopUp::OnClickButtonGotIt() {
  using enum Enumerators::UIElementEnum;
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  ui.HidePopup(POPUP_PRESTIGE_TIME);
  // The award may still be on its way to the server; the count it will leave decides, not the one before it.
  ui.ShowPopup(CrownsAfterAward() != 0 ? POPUP_LEGEND_LEVEL_UP_CELEBRATION : POPUP_TWENTY_FIVE_CROWN_COLLECT);
}

}  // namespace tolvex
