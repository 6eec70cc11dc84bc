/*
 * Draws the client's part of the wheel page: card, message, account graph and per-hour meter. The
 * client is fetched anew from the trade wheel manager whenever it is needed, and a null client
 * leaves the widgets as they are. ShowPanel fills the whole panel, after which TimeUpdate keeps
 * the countdowns moving. The bonus message spans both: SetClientMessage stores defCash and
 * multiplier and shows the golden icon, and TimeUpdate reads that icon's active flag to decide
 * whether the message still needs rewriting.
 */
#include "wheel/WheelClientPanelPanel.h"

#include <limits>
#include <string>

#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/SpriteContainer.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/platform/DeviceInfo.h"
#include "wheel/WheelPageRules.h"
#include "wheel/WheelSettlement.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

using Enumerators::ClientMod;
using namespace WheelWidgets;
// Settings key that suppresses the meter hint once it exists. It is only tested here, not written.
constexpr const char* HintKey = "shr";

std::string money(int64_t amount) { return Utilites::FormatLargeNumbers(amount, false, 1, 0); }

// Multiplies without signed overflow, which would be undefined behaviour. An overflowing product
// is pinned to the limit matching its sign: 4e18 times 3 gives the int64 maximum, -4e18 times 3
// the minimum. A zero factor cannot overflow, so the sign test needs no case for it.
int64_t saturatingProduct(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product))
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return product;
}

}  // namespace

// Looks every widget up once and leaves the panel inactive, with the bonus icon and end bubble
// hidden and the slide at its start position. ShowPanel is what later fills and activates it.
WheelClientPanelPanel::WheelClientPanelPanel(engine::GameObject& item) {
  panel = &item;
  _panelTolvexGoldenIconParent = &UILookup::Child(item, "TolvexGoldenIconParent");
  _panelSlide = &UILookup::Child(item, "DollarPerHourIndicatorParent/DollarPerHourIndicator/Image_Slide");
  _imageSlide = &UILookup::Widget<engine::Image>(item, "DollarPerHourIndicatorParent/DollarPerHourIndicator/Image_Slide");
  engine::GameObject& card = UILookup::Child(item, "ClientCardParent");
  _panelClientCardParent = ClientCardPanel::Make(card, card.Parent(), true);
  _graph = std::make_unique<AccountGraph>(item, EndBubbleScale);
  _panelBonusChallenge = &UILookup::Child(item, "Panel_BonusChallenge");
  _imageGraph = &UILookup::Widget<engine::Image>(item, "GraphParent/Graph");
  _textTxtFirstPart = &UILookup::Widget<engine::Text>(item, "ClientMessageText/TxtFirstPart");
  _textBonus = &UILookup::Widget<engine::Text>(item, "TolvexGoldenIconParent/Text_Bonus");
  _tolvexClockText = &UILookup::Widget<engine::Text>(
      item, "DollarPerHourIndicatorParent/DollarPerHourIndicator/Image_Slide/TolvexClockText");
  for (std::size_t i = 0; i < MeterLabelCount; ++i)
    _itemTolvexMeterText[i] =
        &UILookup::Widget<engine::Text>(item, "DollarPerHourIndicatorParent/TolvexMeterText" + std::to_string(i));
  _panelSlide->transform().localPosition = {0.0f, startPosition, 0.0f};
  const engine::DeviceInfo& device = engine::DeviceInfo::Current();
  // The clock text's width follows the screen's shape: a 1000 by 2000 screen gives 0.5, so 17.15
  // units. A zero height yields width 0 instead of a division by zero.
  const float aspect =
      device.ScreenHeight() > 0 ? static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight()) : 0.0f;
  _tolvexClockText->Owner()->transform().sizeDelta = {aspect * 34.3f, 45.0f};
  _panelTolvexGoldenIconParent->SetActive(false);
  _graph->ShowEndBubble(false);
  item.SetActive(false);
}

Client* WheelClientPanelPanel::client() { return MM::TradeWheelManager().Client(); }

void WheelClientPanelPanel::ShowPanel() {
  SetShown(panel, true);
  UpdateClientCard();
  // The graph starts from the oldest recorded transaction; a client without any starts from the
  // current cash.
  if (const Client* c = client()) SetStartValue(c->transactions.empty() ? c->clientCash : c->transactions.front());
  SetPerHourText();
  SetGraph();
  // Passing false keeps the hint popup from opening merely because the panel appears.
  SetSliderPosition(false);
  // Stays blank until the next TimeUpdate writes the clock.
  SetText(_tolvexClockText, "");
}

void WheelClientPanelPanel::showBonus(bool shown) {
  SetShown(_panelTolvexGoldenIconParent, shown);
  SetShown(_panelBonusChallenge, shown);
}

void WheelClientPanelPanel::UpdateClientCard() {
  const Client* c = client();
  if (c == nullptr) return;
  if (_panelClientCardParent) _panelClientCardParent->SetInfo(*c, true);
  // The red warning takes precedence: a SAD client never reaches the bonus offer below.
  if (c->mod == ClientMod::SAD) {
    SetClientRedMessage();
    return;
  }
  SetText(_textTxtFirstPart, "");
  // An offer with exactly zero seconds left still counts as running. Once it has expired, the text
  // cleared above stays empty and the icons go.
  if ((c->bonusMessageTime - MM::TimerManager().ServerTime()).TotalSeconds() >= 0) {
    SetClientMessage();
  } else {
    showBonus(false);
  }
}

// The target is multiplier times defCash, for example 3 times 5000 for 15000. Both come from the
// last SetClientMessage, so that must have run first; TimeUpdate relies on the golden icon being
// active as the sign that it has.
void WheelClientPanelPanel::writeBonusMessage(engine::TimeSpan left) {
  SetText(_textTxtFirstPart, "GET MY ACCOUNT UP TO <color=#66FF00><size=35>$</size><size=32>" +
                                 money(saturatingProduct(multiplier, defCash)) + "</size></color>\nIN " +
                                 Utilites::GetTimersFormatWithoutSpaces(left, 32, "yellow", "yellow", false, false) +
                                 "\nAND I'LL GIVE YOU A...");
}

void WheelClientPanelPanel::SetClientMessage() {
  const Client* c = client();
  if (c == nullptr) return;
  defCash = c->GetDefCash();
  multiplier = c->GetMultiplier();
  writeBonusMessage(c->bonusMessageTime - MM::TimerManager().ServerTime());
  // Half of the daily maximum is advertised, by integer division: 1001 shows 500.
  SetText(_textBonus, "<color=#66FF00>$" + money(c->maxCashBonusInDay / 2) + "</color> BONUS!");
  showBonus(true);
}

// Leaves the text and the bonus icons untouched when the cash is zero or AboveShare rejects it
// against the default cash and PctLoose. Otherwise the warning replaces the bonus display.
void WheelClientPanelPanel::writeRedMessage(const Client& c, engine::TimeSpan left) {
  if (c.clientCash == 0 ||
      !WheelSettlement::AboveShare(c.clientCash, c.GetDefCash(), ContentTables::Shared().clientTable.PctLoose))
    return;
  SetText(_textTxtFirstPart,
          "GET MY ACCOUNT UP out of the\n<color=red>RED</color> zone OR YOU'RE FIRED <size=35>!!</size>\ni'm giving "
          "you  " +
              Utilites::GetTimersFormat(left, 32, "yellow", "yellow", false, false, false));
  showBonus(false);
}

void WheelClientPanelPanel::SetClientRedMessage() {
  if (const Client* c = client()) writeRedMessage(*c, c->redMessageTime - MM::TimerManager().ServerTime());
}

// Does nothing outside client mode. One message at most is refreshed per tick, the warning for a
// SAD client or else the bonus while its icon shows, and an expired one is blanked. The per-hour
// clock is rewritten in either case.
void WheelClientPanelPanel::TimeUpdate(engine::DateTime serverTime) {
  const Client* c = client();
  if (c == nullptr || !MM::TradeWheelManager().IsClient()) return;
  const engine::GameObject* golden = _panelTolvexGoldenIconParent.Get();
  if (c->mod == ClientMod::SAD) {
    const engine::TimeSpan left = c->redMessageTime - serverTime;
    if (left.TotalSeconds() >= 0)
      writeRedMessage(*c, left);
    else
      SetText(_textTxtFirstPart, "");
  } else if (golden != nullptr && golden->ActiveSelf()) {
    const engine::TimeSpan left = c->bonusMessageTime - serverTime;
    if (left.TotalSeconds() >= 0) {
      writeBonusMessage(left);
    } else {
      SetText(_textTxtFirstPart, "");
      showBonus(false);
    }
  }
  // The cast drops any fraction, so 59.9 seconds count as 59.
  const auto secondsLeft = static_cast<int64_t>((c->setToDefaultCashTime - serverTime).TotalSeconds());
  SetText(_tolvexClockText, WheelPageRules::PerHourClock(secondsLeft, c->cashPerHourToCollect));
}

void WheelClientPanelPanel::SetPerHourText() {
  const Client* c = client();
  if (c == nullptr) return;
  const float rate = static_cast<float>(c->GetPerHourToCollectCash());
  // Label i shows i sixths of the full hourly rate, cut to a whole number: a rate of 1000 gives 0,
  // 166, 333 and so on.
  for (std::size_t i = 0; i < MeterLabelCount; ++i)
    SetText(_itemTolvexMeterText[i],
            Utilites::FormatLargeNumbers(static_cast<int32_t>(rate / 6.0f * static_cast<float>(i)), false, 1, 0));
}

void WheelClientPanelPanel::SetSliderPosition(bool shr) {
  const Client* c = client();
  engine::GameObject* slide = _panelSlide.Get();
  if (c == nullptr || slide == nullptr) return;
  const int32_t mark = WheelPageRules::MeterMark(c->cashPerHourToCollect, c->GetPerHourToCollectCash());
  // Marks below 4 are yellow, 4 and above green, both slightly transparent.
  if (engine::Image* image = _imageSlide.Get())
    image->SetColor(mark < 4 ? engine::Color{1, 1, 0, 0.7f} : engine::Color{0, 1, 0, 0.7f});
  const float y = WheelPageRules::MeterHeight(mark);
  // The comparison needs the old position, so it must come before the assignment below. The hint
  // therefore opens only when the slide really moves, to mark 1 or higher, and the key is not yet
  // stored.
  if (shr && mark >= 1 && !engine::SettingsStore::Instance().HasKey(HintKey) && slide->transform().localPosition.y != y)
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_TUTORIAL_S_H_R);
  slide->transform().localPosition = {0.0f, y, 0.0f};
}

void WheelClientPanelPanel::UpdateClientData(bool shr) {
  SetGraph();
  SetSliderPosition(shr);
}

// A state beyond the sprite list keeps the current background.
void WheelClientPanelPanel::setGraphBackground(std::size_t state) {
  const SpriteContainer* s = Sprites();
  engine::Image* image = _imageGraph.Get();
  if (s != nullptr && image != nullptr && state < s->graphState.size()) image->SetSprite(s->graphState[state]);
}

void WheelClientPanelPanel::SetGraph() {
  if (const Client* c = client(); c != nullptr && _graph) _graph->SetGraph(*c);
}

// Previews the account as if it ended at invest, without adding to the client's transactions. With
// no history the line runs from the origin to invest, measured against the default cash; otherwise
// heights are measured against the first transaction.
void WheelClientPanelPanel::SetInvestGraph(int64_t invest) {
  const Client* c = client();
  if (c == nullptr || !_graph) return;
  const std::vector<int64_t>& t = c->transactions;
  std::vector<engine::Vector2> points;
  points.reserve(t.size() + 2);
  if (t.empty()) {
    points.emplace_back(0.0f, 0.0f);
    points.emplace_back(1.0f, AccountGraph::Height(static_cast<float>(invest), static_cast<float>(c->GetDefCash())));
  } else {
    // The recorded values spread over all but the last step, which the winning stake takes.
    const float step = t.size() >= 2 ? 1.0f / static_cast<float>(t.size()) : 0.0f;
    const auto first = static_cast<float>(t.front());
    // Four transactions give a step of 0.25 and sit at 0, 0.25, 0.5 and 0.75, leaving 1 for
    // invest. A single one sits at 0.
    for (std::size_t i = 0; i < t.size(); ++i)
      points.emplace_back(static_cast<float>(i) * step, AccountGraph::Height(static_cast<float>(t[i]), first));
    points.emplace_back(1.0f, AccountGraph::Height(static_cast<float>(invest), first));
  }
  // Read before the move below, after which points can no longer be relied on to hold its values.
  const float last = points.back().y;
  _graph->SetPoints(std::move(points));
  SetEndPointPosition(last);
  SetEndValue(invest);
}

void WheelClientPanelPanel::SetEndPointPosition(float value) {
  if (_graph) _graph->SetEndPointPosition(value);
}

void WheelClientPanelPanel::SetEndValue(int64_t cash) {
  if (const Client* c = client(); c != nullptr && _graph) _graph->SetEndValue(cash, c->GetDefCash());
}

void WheelClientPanelPanel::SetStartValue(int64_t cash) {
  if (_graph) _graph->SetStartValue(cash);
}

// Refreshes the card with its message and returns the graph background to sprite 1. The graph's
// points and the meter are not touched here; UpdateClientData redraws those.
void WheelClientPanelPanel::Reset() {
  UpdateClientCard();
  setGraphBackground(1);
}

}  // namespace tolvex
