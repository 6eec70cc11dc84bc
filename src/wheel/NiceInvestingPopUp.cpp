/*
 * Fills in and answers the offer of a next item to buy. SetInfo takes the item's details from the
 * content, falling back to the item passed in, and puts the picture into one of two images
 * depending on the item type. Each answer clears the shared `isShow` flag; OK also leads to the
 * main menu, while the other buttons and the backdrop only hide the popup.
 */
#include "wheel/NiceInvestingPopUp.h"

#include <string>

#include "content/ContentTables.h"
#include "content/Item.h"
#include "content/SpriteContainer.h"
#include "core/EnumNames.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

NiceInvestingPopUp::NiceInvestingPopUp() : RootElement("NiceInvestingPopUp") {}

void NiceInvestingPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  UILookup::Widget<engine::Button>(root, "Button_Ok").onClick.AddListener(
      WeakTap(this, &NiceInvestingPopUp::OnClickOk, "ok"));
  const engine::Delegate<> close = WeakTap(this, &NiceInvestingPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(root, "Button_Later").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Button_Close").onClick.AddListener(close);
  SetFadeTrigger(close);
  const std::string next = "Panel_Container/Panel_NextContainer/";
  _textNext = &UILookup::Widget<engine::Text>(root, next + "Text_Next");
  _textBrand = &UILookup::Widget<engine::Text>(root, next + "Text_Brand");
  _textModel = &UILookup::Widget<engine::Text>(root, next + "Text_Model");
  _textPrice = &UILookup::Widget<engine::Text>(root, next + "Text_Price");
  _imageItem = &UILookup::Widget<engine::Image>(root, next + "Image_Item");
  _imageGirlfriend = &UILookup::Widget<engine::Image>(root, next + "Image_Item1/Image_Item");
}

void NiceInvestingPopUp::SetInfo(const Item& item) {
  Main* main = Main::Instance();
  SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  // Looked up by type and level, so the caller's item need only carry those two when the container
  // knows it. Without Main, the container or a match, the passed item is shown as it is.
  const Item* found = sprites != nullptr ? sprites->GetItem(item.itemType, item.itemLvl) : nullptr;
  const Item& shown = found != nullptr ? *found : item;
  const auto& texts = ContentTables::Shared().itemTable.smallItem;
  // `n` is the index into the small item texts. When it is negative or past the end, the brand and
  // model texts keep what they had, while price and picture are still updated.
  if (shown.n >= 0 && static_cast<std::size_t>(shown.n) < texts.size()) {
    if (engine::Text* brand = _textBrand.Get()) brand->SetText(texts[shown.n].brand);
    if (engine::Text* model = _textModel.Get()) model->SetText(texts[shown.n].model);
  }
  if (engine::Text* price = _textPrice.Get()) price->SetText("$ " + Utilites::FormatLargeNumbers(shown.price, false, 1, 0));
  // A type without a name leaves just "NEXT" and an empty second line.
  if (engine::Text* nextText = _textNext.Get())
    nextText->SetText("NEXT\n" + std::string(EnumName(shown.itemType).value_or("")));
  engine::Image* first = _imageItem.Get();
  engine::Image* second = _imageGirlfriend.Get();
  // The choice below switches one image on and the other off, so it needs both.
  if (first == nullptr || second == nullptr) return;
  engine::GameObject* firstParent = first->gameObject().Parent();
  // This parent is the container that also holds the second image's frame, so it must be active
  // for either kind of item.
  if (firstParent != nullptr) firstParent->SetActive(true);
  engine::GameObject* secondParent = second->gameObject().Parent();
  const bool girlfriend = shown.itemType == Enumerators::ItemType::GIRLFRIEND;
  // The second image has a frame of its own, which is switched as a whole. The first sits directly
  // in the shared container beside the texts, so only the image itself is switched; hiding its
  // parent would hide the texts too.
  if (girlfriend) {
    second->SetSprite(shown.sprite);
    if (secondParent != nullptr) secondParent->SetActive(true);
    first->gameObject().SetActive(false);
  } else {
    first->SetSprite(shown.sprite);
    first->gameObject().SetActive(true);
    if (secondParent != nullptr) secondParent->SetActive(false);
  }
}

void NiceInvestingPopUp::OnClickOk() {
  KeyPress();
  // Cleared before the state change or the hiding, so code that runs during either already sees
  // the offer as answered. The flag is static and outlives this popup object.
  isShow = false;
  // Outside the main menu only the state change is requested; this method doesn't hide the popup
  // itself there.
  if (MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_MAIN_MENU)
    MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NICE_INVESTING);
  else
    MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_MAIN_MENU);
}

void NiceInvestingPopUp::OnClickClose() {
  KeyPress();
  isShow = false;
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NICE_INVESTING);
}

}  // namespace tolvex
