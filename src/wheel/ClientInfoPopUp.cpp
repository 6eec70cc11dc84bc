/*
 * Compares a client's current level with the next one and fills the popup's texts and pictures
 * from the result. ShowInfo stores the client and requests the popup; Show then runs CheckInfo,
 * which reads the stored copy and hides the next-level parts when there is nothing to compare
 * with. The three figures share one layout, so Init finds their widgets in a loop, and each info
 * button opens the explanation with the figure's number.
 */
#include "wheel/ClientInfoPopUp.h"

#include <optional>
#include <string>

#include "content/SpriteContainer.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel/ClientInfoMessagePopUp.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

std::string dollars(int64_t value) { return "$" + Utilites::FormatLargeNumbers(value); }

// A text whose widget is gone is skipped, so CheckInfo can fill the rest.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// The info buttons open the explanation of their figure.
template <int N>
void openExplanation() {
  KeyPress();
  // The cast gives null when the element is absent or of another type, and the tap then ends after
  // the key sound.
  if (const auto popup = std::dynamic_pointer_cast<ClientInfoMessagePopUp>(
          MM::UIManager().GetElement(Enumerators::UIElementEnum::POPUP_CLIENT_INFO_MESSAGE)))
    popup->SetToOpen(N);
}

}  // namespace

ClientInfoPopUp::ClientInfoPopUp() : RootElement("ClientInfoPopUp") {}

void ClientInfoPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  _textName = &UILookup::Widget<engine::Text>(root, "Text_Name");
  _imageClient = &UILookup::Widget<engine::Image>(root, "Panel_Info/Image_Client");
  const char* panels[3] = {"Panel_Info/Panel_Starting", "Panel_Info/Panel_Max", "Panel_Info/Panel_Bonus"};
  const char* buttons[3] = {"Button_InfoStarting", "Button_InfoMax", "Button_InfoBonus"};
  // The panels, the buttons and these delegates are matched by position, and CheckInfo uses the
  // same order for _figures: 0 starting cash, 1 commission per hour, 2 daily bonus. A change in
  // one array must be made in all of them.
  const engine::Delegate<> explain[3] = {
      engine::Delegate<>::Bind(this, "info0", &openExplanation<0>),
      engine::Delegate<>::Bind(this, "info1", &openExplanation<1>),
      engine::Delegate<>::Bind(this, "info2", &openExplanation<2>)};
  for (int i = 0; i < 3; ++i) {
    const std::string panel = panels[i];
    _figures[i].current = &UILookup::Widget<engine::Text>(root, panel + "/Text_Money1");
    _figures[i].nextGroup = &UILookup::Child(root, panel + "/PanelNext");
    _figures[i].next = &UILookup::Widget<engine::Text>(root, panel + "/PanelNext/Text_Money2");
    _figures[i].increase = &UILookup::Widget<engine::Text>(root, panel + "/PanelNext/Text_Money3");
    UILookup::Widget<engine::Button>(root, panel + "/" + buttons[i]).onClick.AddListener(explain[i]);
  }
  _nextClient = &UILookup::Child(root, "Panel_Info/Image_NextClient");
  _textNextName = &UILookup::Widget<engine::Text>(root, "Panel_Info/Image_NextClient/Text_Name");
  _textNextAmount = &UILookup::Widget<engine::Text>(root, "Panel_Info/Image_NextClient/Text_Amount");
  _imageNextClient = &UILookup::Widget<engine::Image>(root, "Panel_Info/Image_NextClient/Image_Client");
  const engine::Delegate<> close = WeakTap(this, &ClientInfoPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(root, "Panel_Info/Button_Close").onClick.AddListener(close);
  SetFadeTrigger(close);
}

void ClientInfoPopUp::Show() {
  RootElement::Show();
  // Filling on every show, not just in ShowInfo, means the popup also has current texts when it is
  // opened by another route.
  CheckInfo();
}

void ClientInfoPopUp::ShowInfo(const Client& shown) {
  // The copy must be stored before the request, since Show reads it.
  client = shown;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_CLIENT_INFO);
}

void ClientInfoPopUp::CheckInfo() {
  Main* main = Main::Instance();
  const SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  setText(_textName, client.name + " LV " + std::to_string(client.lvl + 1));
  if (engine::Image* image = _imageClient.Get(); image != nullptr && sprites != nullptr)
    image->SetSprite(sprites->GetClientInfoModSprite(client.name, client.mod, false));
  setText(_figures[0].current, dollars(client.GetDefCash()));
  setText(_figures[1].current, dollars(client.GetPerHourToCollectCash()));
  setText(_figures[2].current, dollars(client.maxCashBonusInDay));

  const std::optional<Client> next = Client::NextLevelOf(client, false);
  // A next level with no hourly commission counts as no next level, the same as an empty result.
  const bool hasNext = next.has_value() && next->cashPerHourToCollect != 0;
  for (Figure& figure : _figures)
    if (engine::GameObject* group = figure.nextGroup.Get()) group->SetActive(hasNext);
  if (engine::GameObject* block = _nextClient.Get()) block->SetActive(hasNext);
  // From here on next is dereferenced, so this return must stay ahead of the lines below. The
  // hidden texts keep their old values.
  if (!hasNext) return;
  setText(_figures[0].next, dollars(next->clientCash));
  // The third text is the gain, not the total: 1000 now and 2500 next gives an increase of 1500.
  setText(_figures[0].increase, dollars(next->clientCash - client.clientCash));
  setText(_figures[1].next, dollars(next->cashPerHourToCollect));
  // Widening the first operand makes the subtraction run in 64 bits, so narrower values cannot
  // overflow it.
  setText(_figures[1].increase, dollars(int64_t{next->cashPerHourToCollect} - client.cashPerHourToCollect));
  setText(_figures[2].next, dollars(next->maxCashBonusInDay));
  setText(_figures[2].increase, dollars(int64_t{next->maxCashBonusInDay} - client.maxCashBonusInDay));
  // The name and mod are still those of the current client; the last argument alone asks for the
  // other picture.
  if (engine::Image* image = _imageNextClient.Get(); image != nullptr && sprites != nullptr)
    image->SetSprite(sprites->GetClientInfoModSprite(client.name, client.mod, true));
  setText(_textNextName, client.name + " - LV" + std::to_string(next->lvl + 1));
  setText(_textNextAmount, dollars(next->tolvexCashToUnlock));
}

void ClientInfoPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_CLIENT_INFO);
}

}  // namespace tolvex
