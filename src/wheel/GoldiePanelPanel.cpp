/*
 * Drives a typed and blinking line of advice and a face picture from the state of the trade wheel.
 * SetGoldie clears the running timers, types a resting line and schedules the blinking, whose
 * handler then keeps rescheduling itself until StopAllTimers, Stop or Dispose ends it. The typing
 * and blinking handlers share _textSay, so each new line begins by stopping both. The face is
 * worked out separately: SetGoldieState remembers the one earned by the money change, and the
 * all-in face temporarily covers it.
 */
#include "wheel/GoldiePanelPanel.h"

#include <cstdint>
#include <utility>

#include "content/SpriteContainer.h"
#include "core/ITradeWheelManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "engine/Time.h"
#include "player/LogoCompany.h"
#include "wheel/PanelTap.h"
#include "wheel/WheelPageRules.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

constexpr int32_t AllInFace = 3;
const engine::Vector3 HatHigh{-73.0f, 305.0f, 0.0f};
const engine::Vector3 HatLow{-48.0f, 179.0f, 0.0f};

// Companies staked, other than `except`.
bool othersStaked(const ITradeWheelManager::Companies& companies, int32_t except) {
  for (std::size_t i = 0; i < companies.size(); ++i)
    if (static_cast<int32_t>(i) != except && companies[i].invest > 0) return true;
  return false;
}

}  // namespace

const std::array<const char*, 6> GoldiePanelPanel::goldieTexts = {
    "SELECT A STOCK TO INVEST YOUR CLIENT'S MONEY INTO.",
    "<size=64><color=yellow>SELECT A STOCK</color> </size>",
    "HOW MUCH DO YOU WANT TO INVEST?",
    "SELECT ANOTHER STOCK OR TAP THE INVEST BUTTON",
    "<color=yellow>SELECT ANOTHER STOCK</color> OR TAP THE INVEST BUTTON",
    "SELECT A STOCK TO INVEST YOUR MONEY INTO.",
};

// The page owns this panel, so it is held weakly; a shared pointer back would keep both alive.
GoldiePanelPanel::GoldiePanelPanel(engine::GameObject& item, std::weak_ptr<UIElement> page, bool isClient)
    : _page(std::move(page)), numText(isClient ? 0 : 5) {
  panel = &item;
  _panelTextYellowOutLine = &UILookup::Child(item, "TextBackground/Image_TextYellowOutLine");
  _textGoldieSay = &UILookup::Widget<engine::Text>(item, "TextBackground/Text_GoldieSay");
  _imageGoldie = &UILookup::Widget<engine::Image>(item, "GoldieMask/Image_Goldie");
  _imageHat = &UILookup::Child(item, "GoldieMask/Image_Goldie/Image_HatNewYear");
  _panelTextYellowOutLine->SetActive(false);
  item.SetActive(true);
  _textSay.reserve(80);
}

// Adding and stopping both build the handler here, so they name the same owner, method and key.
OnTimerHandler GoldiePanelPanel::typingHandler() {
  return PanelTimer(_page, this, &GoldiePanelPanel::TextAnimation, "TextAnimation");
}
OnTimerHandler GoldiePanelPanel::blinkHandler() {
  return PanelTimer(_page, this, &GoldiePanelPanel::TextBlink, "TextBlink");
}

void GoldiePanelPanel::display(const std::string& line) {
  if (engine::Text* text = _textGoldieSay.Get()) text->SetText(line);
}

std::string GoldiePanelPanel::ShownLine() const {
  const engine::Text* text = _textGoldieSay.Get();
  return text != nullptr ? text->GetText() : std::string();
}

// Also resets the typing position and blink count, which type() leaves alone; without this a new
// line would start partway through.
void GoldiePanelPanel::StopAllTimers() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(typingHandler());
  timers.StopTimer(blinkHandler());
  _textSay.clear();
  display(_textSay);
  n = 0;
  blinkCount = 0;
}

// Stops the timers only and leaves the text widget untouched.
void GoldiePanelPanel::Dispose() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(typingHandler());
  timers.StopTimer(blinkHandler());
}

void GoldiePanelPanel::type(int32_t line) {
  _typing = line;
  _typingStart = engine::Time::GameTime();
  const std::string_view text = goldieTexts[static_cast<std::size_t>(line)];
  MM::TimerManager().AddTimer(typingHandler(), {}, TypingSeconds / static_cast<float>(text.size()), true);
}

void GoldiePanelPanel::SetGoldie(bool isInvest, bool isCheckWin, bool isNeedUpdateState) {
  StopAllTimers();
  type(isInvest ? 3 : numText);
  // The parameter is the number of blinks and also selects the lines in TextBlink. The 2 s rest
  // outlasts the 1.5 s of typing.
  MM::TimerManager().AddTimer(blinkHandler(), {isInvest ? 2 : 3}, BlinkRestSeconds);
  // The first call leaves the face alone, whatever isNeedUpdateState says.
  if (!first)
    first = true;
  else if (isNeedUpdateState)
    UpdateGoldieStateChange(isCheckWin);
}

void GoldiePanelPanel::OpenInvestmen() {
  StopAllTimers();
  type(2);
}

void GoldiePanelPanel::Stop() {
  StopAllTimers();
  display(goldieTexts[static_cast<std::size_t>(numText)]);
}

void GoldiePanelPanel::TextAnimation(const TimerParameters&) {
  const std::string_view text = goldieTexts[static_cast<std::size_t>(_typing)];
  // A frame longer than the typing period types every character that is due, so the line takes its 1.5 s at any
  // frame rate.
  const double period = TypingSeconds / static_cast<double>(text.size());
  // The small addition keeps a rounding error from losing a character that is just due. For a
  // 31-character line, 0.1 s after the start gives 2.
  const auto due = static_cast<std::size_t>((engine::Time::GameTime() - _typingStart) / period + 1e-6);
  // Testing after the body types at least one character per call, even when none is due yet.
  do {
    if (n >= text.size()) break;
    _textSay.push_back(text[n]);
    ++n;
  } while (n < due);
  display(_textSay);
  if (_textSay.size() >= text.size()) MM::TimerManager().StopTimer(typingHandler());
}

void GoldiePanelPanel::TextBlink(const TimerParameters& parameters) {
  // The stored value must be exactly an int, or any_cast throws.
  const int32_t burst = parameters.empty() ? 3 : std::any_cast<int>(parameters[0]);
  ITimerManager& timers = MM::TimerManager();
  // After a slow frame typing may still be running, and it would append to the highlighted text.
  timers.StopTimer(typingHandler());
  const std::string hi = goldieTexts[burst == 3 ? 1 : 4];
  const std::string alt = burst == 3 ? "" : goldieTexts[3];
  if (_textSay != hi) {
    _textSay = hi;
  } else {
    ++blinkCount;
    _textSay = alt;
  }
  display(_textSay);
  if (blinkCount == burst) {
    _textSay = goldieTexts[static_cast<std::size_t>(burst == 3 ? numText : 3)];
    display(_textSay);
    blinkCount = 0;
    timers.AddTimer(blinkHandler(), {burst}, BlinkRestSeconds);
  } else {
    timers.AddTimer(blinkHandler(), {burst}, BlinkStepSeconds);
  }
}

void GoldiePanelPanel::placeHat(int32_t face) {
  // Face 4 alone takes the lower hat position.
  if (engine::GameObject* hat = _imageHat.Get()) hat->transform().localPosition = face == 4 ? HatLow : HatHigh;
}

void GoldiePanelPanel::showFace(int32_t face, bool withHat) {
  // Recorded even when the widget or sprite is absent, so later comparisons follow the face asked
  // for.
  _shownFace = face;
  if (engine::Image* image = _imageGoldie.Get()) {
    const SpriteContainer* sprites = WheelWidgets::Sprites();
    if (sprites != nullptr && static_cast<std::size_t>(face) < sprites->goldieSprites.size())
      image->SetSprite(sprites->goldieSprites[static_cast<std::size_t>(face)]);
  }
  if (withHat) placeHat(face);
}

void GoldiePanelPanel::SetGoldieState(bool isCheckWin) {
  const ITradeWheelManager& wheel = MM::TradeWheelManager();
  const int32_t percent = WheelPageRules::PercentChange(wheel.GetClientMoney(), wheel.CashBefore());
  _beforeState = WheelPageRules::GoldieFace(percent, isCheckWin);
  showFace(_beforeState, true);
}

// One staked company with no money left means everything is on it. That face is shown without
// changing _beforeState, so the earlier face can come back.
void GoldiePanelPanel::UpdateGoldieStateChange(bool isCheckWin) {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  int staked = 0;
  for (const LogoCompany& company : wheel.LogoCompany())
    if (company.invest > 0) ++staked;
  if (staked == 1 && wheel.GetClientMoney() == 0) {
    showFace(AllInFace, false);
    placeHat(AllInFace);
    return;
  }
  SetGoldieState(isCheckWin);
}

// Previews the face for an amount on company comp. With 400 in hand and 100 already on comp, all
// is 500, so an invest of 500 shows the all-in face and 499 returns to _beforeState. A stake on
// another company rules out all-in.
void GoldiePanelPanel::SetGoldieStateUpdate(uint64_t invest, int32_t comp) {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const ITradeWheelManager::Companies& companies = wheel.LogoCompany();
  uint64_t all = wheel.GetClientMoney();
  for (const LogoCompany& company : companies)
    if (company.invest > 0 && __builtin_add_overflow(all, static_cast<uint64_t>(company.invest), &all))
      all = UINT64_MAX;
  const bool others = othersStaked(companies, comp);
  if (!others && invest == all) {
    if (_shownFace != AllInFace) showFace(AllInFace, true);
    return;
  }
  if (_shownFace != _beforeState) showFace(_beforeState, !others);
}

// Clearing _beforeState too makes later previews fall back to face 0.
void GoldiePanelPanel::ResetGoldie() {
  _beforeState = 0;
  showFace(0, false);
  placeHat(0);
}

}  // namespace tolvex
