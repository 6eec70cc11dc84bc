/*
 * Fills a popup with the newest stock summary found in the player's mailbox. NewestSummary picks
 * and parses the message; IsUnread uses it to test the read status, and SetFields uses it to mark
 * the message read and lay out the panels. Init must run before Show, since it finds the widgets
 * that the other methods reach through stored references. The lost items are copies of one hidden
 * template entry, rebuilt by fillRow at each filling. The result and explanation panels take turns
 * being visible.
 */
#include "competitions/DailyIFCSummaryPopUp.h"

#include <cmath>
#include <exception>

#include "competitions/IFCTexts.h"
#include "content/SpriteContainer.h"
#include "core/Enumerators.h"
#include "core/ErrorReport.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Outline.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using Enumerators::GlobalMessageType;
using Enumerators::ItemType;

// Does nothing for an empty reference, and skips SetActive when the object already has the wanted
// state.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != active) o->SetActive(active);
}

void setActive(engine::Component* widget, bool active) {
  if (widget != nullptr && widget->gameObject().ActiveSelf() != active) widget->gameObject().SetActive(active);
}

void place(const engine::Ref<engine::GameObject>& object, engine::Vector3 position) {
  if (engine::GameObject* o = object.Get()) o->transform().localPosition = position;
}

// Guards the cast to ItemType for a number that came with the message. It relies on SHOES and
// GIRLFRIEND being the lowest and highest item kinds; a kind added outside them would be refused.
bool isItemKind(int32_t type) {
  return type >= static_cast<int32_t>(ItemType::SHOES) && type <= static_cast<int32_t>(ItemType::GIRLFRIEND);
}

}  // namespace

std::optional<DailyIFCSummaryPopUp::Summary> DailyIFCSummaryPopUp::NewestSummary(const Player& player) {
  const std::vector<std::shared_ptr<IGlobalMessage>> messages =
      player.globalMassagesPack.GetMessagesPack(GlobalMessageType::RTSTOCKS_MESSAGE);
  // The mailbox appends: the newest day is the last message.
  for (std::size_t i = messages.size(); i-- > 0;) {
    // Null entries are passed over, but the first real message from the end decides the result. If
    // it cannot be read, the search stops with none instead of showing an older day as the newest.
    const std::shared_ptr<IGlobalMessage>& message = messages[i];
    if (message == nullptr) continue;
    try {
      const std::optional<std::string>& description = message->Description();
      // Thrown inside the try so that a missing description takes the same report and return as a
      // failed parse.
      if (!description) throw ParserError("no description");
      // The index is kept beside the message because marking it read addresses the mailbox by
      // position.
      return Summary{static_cast<int32_t>(i), message,
                     Parser::DeParse<StockSend>(*description, StockSend::MessageLevel)};
    } catch (const std::exception& e) {
      ReportError(std::string("Daily IFC summary: the stock message's summary cannot be read: ") + e.what());
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// An unreadable summary counts as not unread, so it does not ask for the popup to open.
bool DailyIFCSummaryPopUp::IsUnread(const Player& player) {
  const std::optional<Summary> summary = NewestSummary(player);
  return summary && summary->message->MessageStatus() != Enumerators::GlobalMessageStatus::VIEWED;
}

std::string DailyIFCSummaryPopUp::DateText(engine::DateTime date) {
  return std::string(engine::DateTime::DayName(date.GetDayOfWeek())) + " " + engine::DateTime::MonthName(date.Month()) +
         " " + std::to_string(date.Day()) + ", " + std::to_string(date.Year());
}

// Each further item up to three takes 140 off the inset: 420, 280, 140. From four on the inset
// stays at -17, and SetFields shows the arrows for the same counts.
std::optional<int> DailyIFCSummaryPopUp::RowInset(std::size_t count) {
  switch (count) {
    case 0:
      return std::nullopt;
    case 1:
      return 420;
    case 2:
      return 280;
    case 3:
      return 140;
    default:
      return -17;
  }
}

void DailyIFCSummaryPopUp::Init() {
  engine::GameObject& popup = *Utilites::Find("DailyIFCSummaryPopUp");
  _popup = &popup;
  _panelInvested = &UILookup::Child(popup, "Panel_LossGain/Panel_Result/Panel_Invested");
  _panelLostItems = &UILookup::Child(popup, "Panel_LossGain/Panel_Result/Panel_LostItems");
  _panelPanelItems = &UILookup::Child(
      popup, "Panel_LossGain/Panel_Result/Panel_LostItems/ScrollRect_PanelItems/HorizontalLayoutGroup_PanelItems");
  // Checked here so that a row without its layout group fails at setup; SetFields would otherwise
  // just skip the inset.
  if (_panelPanelItems->GetComponent<engine::HorizontalLayoutGroup>() == nullptr)
    throw UIObjectMissing(_panelPanelItems->Path() + " (its widget)");
  _panelPanelItem =
      &UILookup::Child(popup, "Panel_LossGain/Panel_Result/Panel_LostItems/ScrollRect_PanelItems/Image_PanelItem");
  _panelPanelArrows = &UILookup::Child(popup, "Panel_LossGain/Panel_Result/Panel_LostItems/PanelArrows");
  _panelRank = &UILookup::Child(popup, "Panel_LossGain/Panel_Result/Panel_Rank");
  _panelSee = &UILookup::Child(popup, "Panel_LossGain/Panel_See");
  _panelResult = &UILookup::Child(popup, "Panel_LossGain/Panel_Result");
  _textYouInvested =
      &UILookup::Widget<engine::Text>(popup, "Panel_LossGain/Panel_Result/Panel_Invested/Text_NetResultLanel");
  _textLossLabel = &UILookup::Widget<engine::Text>(popup, "Panel_LossGain/Panel_Result/Panel_Invested/Text_LossLabel");
  _textLoss = &UILookup::Widget<engine::Text>(popup, "Panel_LossGain/Panel_Result/Panel_Invested/Text_Loss");
  _textRank = &UILookup::Widget<engine::Text>(popup, "Panel_LossGain/Panel_Result/Panel_Rank/Text_Rank");
  buttonClose = &UILookup::Widget<engine::Button>(popup, "Button_Close");
  _buttonFullResult =
      &UILookup::Widget<engine::Button>(popup, "Panel_LossGain/Panel_Result/Panel_Invested/Button_FullResults");
  _buttonSeeWhy = &UILookup::Widget<engine::Button>(popup, "Panel_LossGain/Panel_Result/Panel_LostItems/Button_SeeWhy");
  engine::Button& back = UILookup::Widget<engine::Button>(popup, "Panel_LossGain/Panel_See/Button_Action");

  const engine::Delegate<> close = WeakTap(this, &DailyIFCSummaryPopUp::OnClickButtonClose, "close");
  buttonClose->SetInteractable(true);
  buttonClose->onClick.AddListener(close);
  _buttonFullResult->onClick.AddListener(WeakTap(this, &DailyIFCSummaryPopUp::OnClickButtonFullResult, "full"));
  _buttonSeeWhy->onClick.AddListener(WeakTap(this, &DailyIFCSummaryPopUp::OnClickButtonSeeWhy, "seeWhy"));
  back.onClick.AddListener(WeakTap(this, &DailyIFCSummaryPopUp::OnClickButtonBack, "back"));
  SetFadeTrigger(close);

  // The starting state: the result panel is ready inside a hidden popup. The template entry stays
  // hidden for good, and only its copies are switched on.
  setActive(_panelLostItems, false);
  setActive(_panelPanelItem, false);
  setActive(_panelPanelArrows, false);
  setActive(_panelSee, false);
  setActive(_panelResult, true);
  setActive(_popup, false);
}

// Without a player or a readable summary, SetFields returns early and the popup opens with
// whatever its fields held before.
void DailyIFCSummaryPopUp::Show() {
  setActive(_popup, true);
  SetFields();
}

void DailyIFCSummaryPopUp::Hide() { setActive(_popup, false); }

void DailyIFCSummaryPopUp::SetFields() {
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (player == nullptr) return;
  const std::optional<Summary> summary = NewestSummary(*player);
  if (!summary) return;
  // Only an unseen message is changed, so reopening the popup sends no second change. The local
  // summary owns its parsed data, which stays valid through this call.
  if (summary->message->MessageStatus() != Enumerators::GlobalMessageStatus::VIEWED)
    players.ChangePlayerData("ChangePlayerMessagesSetRead", {summary->index, GlobalMessageType::RTSTOCKS_MESSAGE});
  const StockSend& data = summary->data;

  const bool anyLost = !data.lossStockItems.empty();
  // With no lost items their panel is hidden, and the other two move toward each other: the
  // invested panel 50 down and the rank panel 100 up.
  place(_panelInvested, anyLost ? engine::Vector3{0, 0, 0} : engine::Vector3{0, -50, 0});
  place(_panelRank, anyLost ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 100, 0});
  setActive(_panelLostItems, anyLost);
  setActive(_panelPanelArrows, false);
  // An empty list gives no inset, so the padding is left alone and the arrows stay off as set
  // above.
  if (const std::optional<int> inset = RowInset(data.lossStockItems.size())) {
    if (auto* row =
            _panelPanelItems.Get() ? _panelPanelItems->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
      // The padding is read, changed and written back so that its other sides keep their values.
      engine::Padding padding = row->GetPadding();
      padding.left = *inset;
      row->SetPadding(padding);
    }
    setActive(_panelPanelArrows, data.lossStockItems.size() > 3);
  }
  // Called for an empty list too, because it also removes the entries of an earlier filling.
  fillRow(data.lossStockItems);

  if (engine::Text* date = _textYouInvested.Get()) date->SetText(DateText(data.date));
  if (engine::Text* rank = _textRank.Get()) rank->SetText(Utilites::FormatLargeNumbers(data.rank, false, 1, 0));
  // The word, the amount and the color come from one score, which keeps the label, the figure and
  // its outline in agreement.
  const IFCTexts::Score score = IFCTexts::ScoreOf(data.lossGain);
  if (engine::Text* label = _textLossLabel.Get()) {
    label->SetText(score.word);
    label->SetColor(score.color);
  }
  if (engine::Text* amount = _textLoss.Get()) {
    amount->SetText(score.amount);
    amount->SetColor(score.color);
    if (auto* outline = amount->gameObject().GetComponent<engine::Outline>()) outline->SetEffectColor(score.color);
  }
}

void DailyIFCSummaryPopUp::fillRow(const std::vector<StockItem>& lostItems) {
  // These references point into the entries destroyed below, so they are dropped first.
  items.clear();
  girls.clear();
  engine::GameObject* row = _panelPanelItems.Get();
  const engine::GameObject* entry = _panelPanelItem.Get();
  if (row == nullptr || entry == nullptr) return;
  // The template is a sibling of the row, not a child, so it survives this loop. Walking up by
  // index relies on Destroy leaving the child list unchanged until the loop ends.
  for (std::size_t i = 0; i < row->ChildCount(); ++i) engine::Object::Destroy(row->Child(i));
  const Main* main = Main::Instance();
  const SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  for (const StockItem& lost : lostItems) {
    engine::GameObject* copy = Utilites::CreateObject(*entry, row, engine::Vector3{});
    // The copy is made from an inactive template and must be switched on itself.
    copy->SetActive(true);
    engine::Image& plain = UILookup::Widget<engine::Image>(*copy, "Image_Item");
    engine::Image& girl = UILookup::Widget<engine::Image>(*copy, "Image_ItemGirl/Image_Item");
    // Both lists grow once per lost item, so the same index in each leads to the two images of one
    // entry.
    items.emplace_back(&plain);
    girls.emplace_back(&girl);
    const bool isGirl = lost.itemType == static_cast<int32_t>(ItemType::GIRLFRIEND);
    // Stays null for a kind out of range, without the sprite container, or when the lookup finds
    // nothing; all three are reported and leave the entry empty.
    SpritePtr sprite;
    if (isItemKind(lost.itemType) && sprites != nullptr)
      sprite = sprites->GetItemSprite(lost.lvlItem, static_cast<ItemType>(lost.itemType));
    // The server names the item; one the pictures do not have shows an empty entry.
    if (sprite == nullptr)
      ReportError("Daily IFC summary: no picture for the lost item of kind " + std::to_string(lost.itemType) +
                  " at level " + std::to_string(lost.lvlItem));
    // An entry holds two images, one for a girlfriend and one for other kinds. The matching one is
    // shown if it has a sprite, and the other is always hidden.
    engine::Image& shown = isGirl ? girl : plain;
    shown.SetSprite(sprite);
    setActive(&shown, sprite != nullptr);
    setActive(isGirl ? &plain : &girl, false);
  }
}

void DailyIFCSummaryPopUp::OnClickButtonClose() {
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
}

void DailyIFCSummaryPopUp::OnClickButtonFullResult() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // The full results belong to STATE_IFC. If the app is already there, hiding the popup uncovers
  // them; otherwise the state has to change.
  if (MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_IFC)
    MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
  else
    MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_IFC);
}

// Swaps the two panels inside the open popup; OnClickButtonBack makes the opposite swap.
void DailyIFCSummaryPopUp::OnClickButtonSeeWhy() {
  setActive(_panelSee, true);
  setActive(_panelResult, false);
}

void DailyIFCSummaryPopUp::OnClickButtonBack() {
  setActive(_panelSee, false);
  setActive(_panelResult, true);
}

}  // namespace tolvex
