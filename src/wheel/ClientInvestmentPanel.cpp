/*
 * Lets the player choose a stake on one company with a slider that measures the return if won, not
 * the stake. ShowPanel reads the company and the free money, works out the slider's range and
 * shows the existing stake. Slider moves go through SetInvest, which turns the return back into a
 * whole stake in _invest, and then update the page's preview. The stake reaches the wheel manager
 * when Buy goes through; the other buttons just close the panel and redraw the graph.
 */
#include "wheel/ClientInvestmentPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "content/SpriteContainer.h"
#include "core/IDataManager.h"
#include "core/ISoundManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "player/LogoCompany.h"
#include "wheel/PanelTap.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/WheelPageRules.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;
using namespace WheelWidgets;

std::shared_ptr<TradeWheelPage> page() {
  return MM::UIManager().GetUIClass<TradeWheelPage>(UIElementEnum::PAGE_TRADE_WHEEL);
}

std::string money(uint64_t amount) { return Utilites::FormatLargeNumbers(amount, false, 1, 0); }

// A float with up to seven significant digits and no trailing zeros.
std::string shortFloat(float value) {
  char text[32];
  // %.7g drops trailing zeros, so a chance of 0.25 times 100 prints as "25" and 0.125 as "12.5".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

ClientInvestmentPanel::ClientInvestmentPanel(engine::GameObject& item, const std::weak_ptr<UIElement>& owner) {
  panel = &item;
  _panelBuy = &UILookup::Child(item, "Panel_Buy");
  _panelMax = &UILookup::Child(item, "Panel_Max");
  _panelSlider = &UILookup::Widget<engine::Slider>(item, "Panel_Buy/Slider");
  _buttonClose = &UILookup::Widget<engine::Button>(item, "Panel_Buy/Button_Close");
  _buttonBuy = &UILookup::Widget<engine::Button>(item, "Panel_Buy/Button_Buy");
  _buttonOk = &UILookup::Widget<engine::Button>(item, "Panel_Max/Button_OK");
  _textMoney = &UILookup::Widget<engine::Text>(item, "Panel_Buy/Slider/Background/Text");
  _textInvest = &UILookup::Widget<engine::Text>(item, "Panel_Buy/InnerPanelParent/Text_Invest");
  _textReturn = &UILookup::Widget<engine::Text>(item, "Panel_Buy/InnerPanelParent/Text_Return");
  _textPayOut = &UILookup::Widget<engine::Text>(item, "Panel_Buy/InnerPanelParent/Text_PayOut");
  _textChange = &UILookup::Widget<engine::Text>(item, "Panel_Buy/InnerPanelParent/Text_Change");
  _imageCompanyLogo =
      &UILookup::Widget<engine::Image>(item, "Panel_Buy/InnerPanelParent/Panel_CompanyLogo/Image_CompanyLogo");
  _panelSlider->onValueChanged.AddListener(PanelTap(owner, this, &ClientInvestmentPanel::OnSliderChanged, "slider"));
  _buttonClose->onClick.AddListener(PanelTap(owner, this, &ClientInvestmentPanel::OnClickButtonClose, "close"));
  _buttonBuy->onClick.AddListener(PanelTap(owner, this, &ClientInvestmentPanel::OnClickButtonBuy, "buy"));
  _buttonOk->onClick.AddListener(PanelTap(owner, this, &ClientInvestmentPanel::OnClickButtonOk, "ok"));
  _panelBuy->SetActive(true);
  _panelMax->SetActive(false);
  item.SetActive(false);
}

bool ClientInvestmentPanel::IsShown() const {
  const engine::GameObject* root = panel.Get();
  return root != nullptr && root->ActiveSelf();
}

// The account after a win: the money left beside the stake plus stake / chance. With 1000 in all,
// a stake of 200 and a chance of 0.25 this is 800 + 800 = 1600. The unsigned subtraction needs
// _invest to be no larger than _money, which ShowPanel and SetInvest both ensure.
int64_t ClientInvestmentPanel::previewIfWon() const {
  const int64_t rest =
      static_cast<int64_t>(std::min<uint64_t>(_money - static_cast<uint64_t>(_invest),
                                              static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
  const int64_t won = _winChance > 0.0f ? WheelPageRules::RoundHalfEven(static_cast<double>(_invest) / _winChance) : 0;
  return WheelPageRules::SaturatingAdd(rest, won);
}

void ClientInvestmentPanel::ShowPanel() {
  engine::GameObject* root = panel.Get();
  engine::Slider* slider = _panelSlider.Get();
  if (root == nullptr || slider == nullptr) return;
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const bool isClient = wheel.IsClient();
  // Each opening asks the question about investing nearly everything afresh.
  _check = false;
  // Raised before the slider is touched, so OnSliderChanged ignores events caused by the setup
  // below.
  _isChanged = true;
  maxValue = isClient ? ClientCap : ContestCap;
  root->SetActive(true);

  // The clamp keeps the array access valid when no company, or one out of range, is selected.
  const int32_t index = std::clamp(wheel.NumInvestment(), 0, static_cast<int32_t>(ITradeWheelManager::CompanyCount) - 1);
  const LogoCompany& company = wheel.LogoCompany()[static_cast<std::size_t>(index)];
  if (engine::Image* logo = _imageCompanyLogo.Get()) {
    if (const SpriteContainer* sprites = Sprites()) logo->SetSprite(sprites->GetLogo(company.companyName));
    logo->Owner()->transform().localScale = SpriteContainer::GetLogoSize(company.companyName);
  }
  _invest = std::max<int64_t>(company.invest, 0);
  _winChance = company.winChance;
  const uint64_t free = wheel.GetClientMoney();
  // A stake already on this company counts as available again: 800 free and 200 staked give 1000.
  // The sum stops at the largest uint64_t instead of wrapping to a small amount.
  _money = free > std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(_invest)
               ? std::numeric_limits<uint64_t>::max()
               : free + static_cast<uint64_t>(_invest);

  const float fMoney = static_cast<float>(_money);
  float maximum = 0.0f;
  if (_winChance > 0.0f) {
    const float r = fMoney / _winChance;
    // Normally the slider ends at the return for staking everything. If that would reach the cap,
    // it ends where the account after a win equals the cap: with a cap of 1000, money 400 and
    // chance 0.25, the stake is 600 / 3 = 200 and the return 800, and 400 - 200 + 800 = 1000. A
    // chance of 1 divides by zero and money above the cap gives a negative result; the next line
    // turns both into 0.
    maximum = r < maxValue ? r : (maxValue - fMoney) / (1.0f / _winChance - 1.0f) / _winChance;
    if (!std::isfinite(maximum) || maximum < 0.0f) maximum = 0.0f;
  }
  const std::shared_ptr<TradeWheelPage> wheelPage = page();
  if (_invest == 0 || _money == 0) {
    slider->SetValue(0.0f);
    slider->SetMaxValue(maximum);
    if (isClient && wheelPage)
      wheelPage->SetInvestGraph(
          static_cast<int64_t>(std::min<uint64_t>(_money, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))));
  } else {
    slider->SetMaxValue(maximum);
    if (isClient && wheelPage) wheelPage->SetInvestGraph(previewIfWon());
  }
  if (isClient && !wheelPage) return;

  SetText(_textMoney, money(_money));
  if (engine::GameObject* buy = _panelBuy.Get()) buy->SetActive(true);
  if (engine::GameObject* max = _panelMax.Get()) max->SetActive(false);
  if (_money != 0) {
    // Adding 1 makes money equal to the cap count as full, within float precision, and the Max
    // panel replaces the buying part. The largest value is left alone, as adding 1 would wrap it
    // to 0.
    const uint64_t next = _money == std::numeric_limits<uint64_t>::max() ? _money : _money + 1;
    if (maxValue < static_cast<float>(next)) {
      if (engine::GameObject* buy = _panelBuy.Get()) buy->SetActive(false);
      if (engine::GameObject* max = _panelMax.Get()) max->SetActive(true);
    } else {
      slider->SetInteractable(true);
    }
  } else {
    slider->SetInteractable(false);
  }
  SetText(_textChange, shortFloat(_winChance * 100.0f) + "%");
  // The cast cuts the fraction off: a chance of 0.3 gives 3.33 and shows "1 - 3". A chance of 0
  // shows "1 - 0".
  SetText(_textPayOut, "1 - " + std::to_string(_winChance > 0.0f ? static_cast<int64_t>(1.0f / _winChance) : 0));
  const float start = _winChance > 0.0f ? static_cast<float>(_invest) / _winChance : 0.0f;
  slider->SetValue(start);
  // Called directly because OnSliderChanged is still blocked. A stake of 200 at chance 0.25 starts
  // the slider at 800, and SetInvest turns that back into 200.
  SetInvest(start);
  _isChanged = false;
}

void ClientInvestmentPanel::Hide() {
  if (engine::GameObject* root = panel.Get()) root->SetActive(false);
}

// Here v is the return on the slider, so the stake is v times the chance: 800 at 0.25 stakes 200.
// Both texts and the colours follow from this one call.
void ClientInvestmentPanel::SetInvest(float v) {
  // The stake is a whole amount that the money there is can pay; float rounding near the slider's end must not
  // stake more than that.
  const uint64_t cap = std::min<uint64_t>(_money, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  _invest = std::clamp<int64_t>(WheelPageRules::RoundHalfEven(static_cast<double>(_winChance * v)), 0,
                                static_cast<int64_t>(cap));
  SetText(_textInvest, "$" + Utilites::FormatLargeNumbers(_invest, false, 1, 0));
  SetText(_textReturn, "$" + Utilites::FormatLargeNumbers(WheelPageRules::RoundHalfEven(v), false, 1, 0));
  const engine::Color colour = MM::TradeWheelManager().IsClient() ? Yellow : Cyan;
  for (const engine::Ref<engine::Text>* text : {&_textInvest, &_textReturn, &_textMoney})
    if (engine::Text* widget = text->Get()) widget->SetColor(colour);
  if (engine::Button* buy = _buttonBuy.Get())
    if (engine::Image* image = buy->Owner()->GetComponent<engine::Image>()) image->SetColor(colour);
}

void ClientInvestmentPanel::OnSliderChanged(float value) {
  if (_isChanged) return;
  SetInvest(value);
  const std::shared_ptr<TradeWheelPage> wheelPage = page();
  if (!wheelPage) return;
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  // The graph preview is for client accounts; the Goldie update below runs in contest mode too.
  if (wheel.IsClient()) wheelPage->SetInvestGraph(previewIfWon());
  wheelPage->UpdateGoldie(WheelPageRules::WholeUnsigned(static_cast<double>(_winChance * value)), wheel.NumInvestment());
}

void ClientInvestmentPanel::OnClickButtonBuy() {
  KeyPress();
  // A panel still open when the wheel started stakes nothing on a spin under way.
  if (MM::TradeWheelManager().IsSpin()) {
    closeAndRedraw();
    return;
  }
  // The first tap above the share sets _check and opens the question without staking. A second tap
  // passes, because _check stays set until the panel is opened again; the stored skip setting
  // leaves the question out.
  if (_invest > 0 && _money != 0 &&
      static_cast<float>(_invest) / static_cast<float>(_money) > InvestAllShare &&
      !MM::DataManager().StorageData().isSkipInvestAllTradeWheel && !_check) {
    _check = true;
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_INVESTING_ALL);
    return;
  }
  // The stake is handed over before the redraw, so the page updates its graph after the money has
  // moved.
  MM::TradeWheelManager().RemoveClientMoney(_invest);
  closeAndRedraw();
}

// Slider moves leave a win preview on the page, so every button that closes the panel also asks
// for the client graph again.
void ClientInvestmentPanel::closeAndRedraw() {
  Hide();
  if (const std::shared_ptr<TradeWheelPage> wheelPage = page()) wheelPage->UpdateClientGraph();
}

void ClientInvestmentPanel::OnClickButtonOk() {
  KeyPress();
  closeAndRedraw();
}

void ClientInvestmentPanel::OnClickButtonClose() {
  KeyPress();
  closeAndRedraw();
}

}  // namespace tolvex
