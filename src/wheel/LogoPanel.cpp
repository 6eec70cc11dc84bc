/*
 * Runs the trade wheel's company tiles and the timed video offer that can appear beside them. Both
 * classes find their widgets once in the constructor and route taps through PanelTap, so a tap
 * does nothing after the page is gone. A tile is filled by SetInfo, and its tap either opens the
 * investment for its index or fills a notice on why that is impossible. The offer starts with
 * ShowFreeFc, is counted down by Update, and ends when the time runs out or the player takes the
 * video.
 */
#include "wheel/LogoPanel.h"

#include <string>

#include "content/SpriteContainer.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/Time.h"
#include "net/IADManager.h"
#include "player/LogoCompany.h"
#include "player/Player.h"
#include "wheel/PanelTap.h"
#include "wheel/WheelPageRules.h"
#include "wheel/CantSpinNowPopUp.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;
using namespace WheelWidgets;

const engine::Color Orange{1.0f, 0.5f, 0.0f, 1.0f};

}  // namespace

// The tile itself is switched on, but its risk label and its stake texts stay hidden until SetInfo
// picks one of the two.
LogoPanel::LogoPanel(engine::GameObject& item, int32_t n, const std::weak_ptr<UIElement>& page) : n(n) {
  panel = &item;
  _panelRiskDif = &UILookup::Child(item, "Panel_Logo/Panel_RiskDif");
  _panelInsane = &UILookup::Child(item, "Panel_Logo/Panel_RiskDif/Image_Insane");
  _panelInvestReturnText = &UILookup::Child(item, "Panel_Logo/InvestReturnText");
  _imageFrame = &UILookup::Widget<engine::Image>(item, "Panel_Logo/Panel_Frame");
  _textDif = &UILookup::Widget<engine::Text>(item, "Panel_Logo/Panel_RiskDif/Text_Dif");
  _textReturn = &UILookup::Widget<engine::Text>(item, "Panel_Logo/InvestReturnText/Text_Return");
  _textInvestText = &UILookup::Widget<engine::Text>(item, "Panel_Logo/InvestReturnText/Text_InvestText");
  _imageCompanyLogo = &UILookup::Widget<engine::Image>(item, "Panel_Logo/Mask/CompanyLogo");
  _buttonCompanyLogo = &UILookup::Widget<engine::Button>(item, "Panel_Logo");
  _animatorCompanyLogo = &UILookup::Widget<engine::Animator>(item, "Panel_Logo");
  _buttonCompanyLogo->onClick.AddListener(PanelTap(page, this, &LogoPanel::OnClickCompanyLogo, "tile"));
  item.SetActive(true);
  _panelRiskDif->SetActive(false);
  _panelInsane->SetActive(false);
  _panelInvestReturnText->SetActive(false);
}

// A non-zero stake selects the staked look: amount and possible return, with the animator active.
// A zero stake selects the risk look. Both set the panels they need explicitly, so a tile can be
// refilled in either direction.
void LogoPanel::SetInfo(const LogoCompany& company, bool isInvest) {
  name = company.companyName;
  if (engine::Image* logo = _imageCompanyLogo.Get()) {
    if (const SpriteContainer* sprites = Sprites()) logo->SetSprite(sprites->GetLogo(name));
    logo->Owner()->transform().localScale = SpriteContainer::GetLogoSize(name);
  }
  if (company.invest != 0) {
    SetShown(_panelInvestReturnText, true);
    SetShown(_panelRiskDif, false);
    SetText(_textInvestText, Utilites::FormatLargeNumbers(company.invest, false, 1, 0));
    // The return is the stake divided by the win chance: 1000 at 0.25 gives 4000. A chance of zero
    // or below gives 0 instead of a division by zero.
    const double back = company.winChance > 0.0f ? static_cast<double>(company.invest) / company.winChance : 0.0;
    SetText(_textReturn, Utilites::FormatLargeNumbers(WheelPageRules::RoundHalfEvenUnsigned(back), false, 1, 0));
    SetAnimState(true, false, isInvest);
    SetFrame(true, Yellow);
    return;
  }
  SetFrame(true, Yellow);
  engine::Text* dif = _textDif.Get();
  // An earlier call may have disabled the label in the last risk branch below, so it is enabled
  // again before a text is chosen.
  if (dif != nullptr) dif->SetEnabled(true);
  SetShown(_panelInvestReturnText, false);
  SetShown(_panelRiskDif, true);
  SetShown(_panelInsane, false);
  if (dif != nullptr) {
    // Exact comparison works here because 0.5, 0.25 and 0.125 are powers of two, which a float
    // holds without rounding. Another chance, such as 0.1, falls to the last branch, where the
    // image replaces the text.
    if (company.winChance == 0.5f) {
      dif->SetText("LOW");
      dif->SetColor(Green);
    } else if (company.winChance == 0.25f) {
      dif->SetText("MED");
      dif->SetColor(Yellow);
    } else if (company.winChance == 0.125f) {
      dif->SetText("HIGH");
      dif->SetColor(Orange);
    } else {
      dif->SetEnabled(false);
      SetShown(_panelInsane, true);
    }
  }
  SetAnimState(false, false, isInvest);
}

void LogoPanel::SetAnimState(bool active, bool getPrize, bool isInvest) {
  engine::Animator* animator = _animatorCompanyLogo.Get();
  if (animator == nullptr) return;
  animator->SetBool("Active", active);
  animator->SetBool("GetPrize", getPrize);
  animator->SetBool("Invest", isInvest);
  // The flags are set first, so the restarted state already sees them. An inactive tile gets the
  // flags but no restart.
  if (animator->Owner()->ActiveInHierarchy()) animator->Play("New State");
}

void LogoPanel::SetFrame(bool isActive, engine::Color color) {
  if (engine::Image* frame = _imageFrame.Get()) {
    frame->SetEnabled(isActive);
    frame->SetColor(color);
  }
}

void LogoPanel::OnClickCompanyLogo() {
  KeyPress();
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  if (wheel.IsSpin()) return;
  // Client mode goes straight to the investment; the contest's spins and cash count only for the
  // player's own wheel.
  if (wheel.IsClient()) {
    wheel.ShowInvestment(n);
    return;
  }
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player && player->contestSpins > 0 && player->contestCash > 0) {
    wheel.ShowInvestment(n);
    return;
  }
  // The argument tells which resource is lacking: true without a player or with no spins, false
  // with, say, 2 spins left but no cash.
  if (const auto notice = MM::UIManager().GetUIClass<CantSpinNowPopUp>(UIElementEnum::POPUP_CANT_SPIN_NOW))
    notice->SetInfo(!player || player->contestSpins == 0);
}

FreeTolvexCashDisplayParentPanel::FreeTolvexCashDisplayParentPanel(engine::GameObject& item,
                                                                   const std::weak_ptr<UIElement>& page) {
  panel = &item;
  _buttonWatchVideo = &UILookup::Widget<engine::Button>(item, "Button_WatchVideo/Button_WatchVideo");
  _textCount = &UILookup::Widget<engine::Text>(item, "Image_Back/Text_Count");
  _textTimer = &UILookup::Widget<engine::Text>(item, "Text_Timer");
  _buttonWatchVideo->onClick.AddListener(
      PanelTap(page, this, &FreeTolvexCashDisplayParentPanel::OnClickButtonWatchVideo, "video"));
  item.SetActive(false);
  // Without a grandparent the item stays where it is.
  if (engine::GameObject* parent = item.Parent())
    if (engine::GameObject* grandparent = parent->Parent()) {
      item.SetParent(grandparent, true);
      item.SetSiblingIndex(4);
    }
}

bool FreeTolvexCashDisplayParentPanel::IsShown() const {
  const engine::GameObject* root = panel.Get();
  return root != nullptr && root->ActiveSelf();
}

// Calling this while the offer is showing restarts the full 30 seconds. The -1 differs from the
// first count, which makes the next Update write the timer text.
void FreeTolvexCashDisplayParentPanel::ShowFreeFc() {
  engine::GameObject* root = panel.Get();
  if (root == nullptr) return;
  root->SetActive(true);
  SetText(_textCount, std::to_string(OfferedFC));
  timer = time;
  _shownSeconds = -1;
}

void FreeTolvexCashDisplayParentPanel::Update() {
  engine::GameObject* root = panel.Get();
  if (root == nullptr || !root->ActiveSelf()) return;
  // The cast drops the fraction: after a first frame of 0.02 s the timer is 29.98 and the text
  // reads "29 S", and during the last second it reads "0 S".
  timer -= engine::Time::DeltaTime();
  // The text changes once a second; the frames between leave it alone.
  const auto seconds = static_cast<int32_t>(timer);
  if (seconds != _shownSeconds) {
    _shownSeconds = seconds;
    SetText(_textTimer, std::to_string(seconds) + " S");
  }
  if (timer <= 0.0f) root->SetActive(false);
}

void FreeTolvexCashDisplayParentPanel::OnClickButtonWatchVideo() {
  KeyPress();
  IADManager& ads = MM::AdManager();
  // With no video loaded the offer stays open and keeps counting, so the player can try again
  // until it runs out.
  if (!ads.IsLoaded(Enumerators::AdsType::REWARDED)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
    return;
  }
  // Hidden before the video starts, which stops the countdown and keeps a second tap from using
  // the same offer again. No FC is added here; the caller value passed below only tells the ad
  // manager where the request came from.
  if (engine::GameObject* root = panel.Get()) root->SetActive(false);
  ads.ShowAD(Enumerators::AdsType::REWARDED, Enumerators::AdsCaller::TRADE_WHEEL_5FC);
}

}  // namespace tolvex
