/*
 * Builds one row per prize of the current tournament and rebuilds them whenever a tournament is
 * set while the popup is shown. Init finds the list and hides the template row, Show subscribes
 * and fills, and Hide and Dispose unsubscribe and destroy the rows. The rows are held as refs in
 * one vector, which SetData and ClearData alone change.
 */
#include "competitions/PrizeListPopUp.h"

#include <string>

#include "competitions/ContestTexts.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Tournament.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::TournamentPrizeType;

// One row: a copy of the template under the list with the place, the amount, the picture and the credits text.
engine::GameObject* buildRow(const engine::GameObject& rowTemplate, engine::GameObject& parent, int64_t place,
                             const TournamentPrize& prize) {
  engine::GameObject* row = engine::GameObject::Instantiate(rowTemplate, &parent);
  row->SetActive(true);
  UILookup::Widget<engine::Text>(*row, "Text_Place").SetText(ContestTexts::PlaceText(place));
  // Cash and gift card prizes are amounts of money and get the dollar sign; other types show the
  // bare number.
  const bool dollars =
      prize.prizeType == TournamentPrizeType::TolvexCash || prize.prizeType == TournamentPrizeType::GiftCard;
  UILookup::Widget<engine::Text>(*row, "Text_Value")
      .SetText((dollars ? "$" : "") + Utilites::FormatLargeNumbers(prize.value, false, 1, 0));
  UILookup::Widget<engine::Image>(*row, "Image_Card").SetSprite(ContestTexts::PrizeSprite(prize));
  UILookup::Widget<engine::Text>(*row, "Text_Credits").SetText(ContestTexts::CreditsText(prize));
  return row;
}

}  // namespace

PrizeListPopUp::PrizeListPopUp() : RootElement("PrizeListPopUp", false) {}

void PrizeListPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  _content = &UILookup::Child(root, "Panel_Back/Scroll_Prizes/Content");
  _template = &UILookup::Child(*_content.Get(), "Panel_Prize");
  // The template stays in the list as the source of the copies, so it is hidden here and buildRow
  // switches each copy on.
  _template->SetActive(false);
  const engine::Delegate<> close = WeakTap(this, &PrizeListPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Panel_Back/Button_Close").onClick.AddListener(close);
}

void PrizeListPopUp::Show() {
  RootElement::Show();
  _subs.Add(MM::PlayerManager().SetTournamentEvent(),
            SetTournamentHandler(this, &PrizeListPopUp::OnSetTournamentEvent));
  SetData();
}

void PrizeListPopUp::Hide() {
  _subs.Clear();
  ClearData();
  RootElement::Hide();
}

void PrizeListPopUp::Dispose() {
  _subs.Clear();
  ClearData();
}

void PrizeListPopUp::OnSetTournamentEvent(const std::shared_ptr<Tournament>&) { SetData(); }

void PrizeListPopUp::SetData() {
  // Clearing comes before the checks, so having no tournament leaves an empty list and a repeated
  // call never doubles the rows.
  ClearData();
  engine::GameObject* content = _content.Get();
  const engine::GameObject* rowTemplate = _template.Get();
  const std::shared_ptr<Tournament> tournament = MM::PlayerManager().Tournament();
  if (content == nullptr || rowTemplate == nullptr || tournament == nullptr) return;
  // Places follow the order of the prizes, counted from 1: the third entry gets place 3.
  int64_t place = 1;
  for (const TournamentPrize& prize : tournament->androidPrizes)
    _prizePanels.emplace_back(buildRow(*rowTemplate, *content, place++, prize));
}

void PrizeListPopUp::ClearData() {
  for (const auto& row : _prizePanels)
    if (engine::GameObject* object = row.Get()) {
      // Hidden at once because destruction waits for the end of the frame, and the new rows may be
      // built before that.
      object->SetActive(false);
      engine::Object::Destroy(object);
    }
  _prizePanels.clear();
}

void PrizeListPopUp::OnClickButtonClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PRIZE_LIST);
}

}  // namespace tolvex
