/*
 * Fills a popup with the item the player has of one kind and, in a separate container, the one
 * after it. Init looks the widgets up once and keeps references to them, while each Show reads the
 * items again through VanityItems. The kind therefore has to be set before Show, because SetInfo
 * picks both items by it.
 */
#include "competitions/ItemInfoPopUp.h"

#include <string>

#include "competitions/VanityItems.h"
#include "content/Item.h"
#include "content/SmallItem.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* widget = text.Get()) widget->SetText(value);
}

std::string priceText(const Item& item) { return "$ " + Utilites::FormatLargeNumbers(item.price, false, 1, 0); }

}  // namespace

ItemInfoPopUp::ItemInfoPopUp() : RootElement("ItemInfoPopup", false) {}

void ItemInfoPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  // The fade and the close button share this delegate, so both ways out go through
  // OnClickButtonClose.
  const engine::Delegate<> close = WeakTap(this, &ItemInfoPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Button_Close").onClick.AddListener(close);
  _header = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Header");
  _brand = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Brand");
  _model = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Model");
  _price = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Price");
  _description =
      &UILookup::Widget<engine::Text>(root, "Panel_Container/Scroll View/Viewport/Content/Text_Description");
  _next = &UILookup::Child(root, "Panel_Container/Panel_NextContainer");
  // The paths below are relative to the next item's container, which keeps its Text_Brand apart
  // from the Text_Brand of the upper panel.
  const engine::GameObject& next = *_next.Get();
  _nextKind = &UILookup::Widget<engine::Text>(next, "Text_Next");
  _nextBrand = &UILookup::Widget<engine::Text>(next, "Text_Brand");
  _nextModel = &UILookup::Widget<engine::Text>(next, "Text_Model");
  _nextPrice = &UILookup::Widget<engine::Text>(next, "Text_Price");
  _nextPicture = &UILookup::Widget<engine::Image>(next, "Image_Item");
  _nextGirlPicture = &UILookup::Widget<engine::Image>(next, "Image_Item1/Image_Item");
}

void ItemInfoPopUp::Show() {
  RootElement::Show();
  SetInfo();
}

void ItemInfoPopUp::SetInfo() {
  if (!VanityItems::HomePageShown()) return;
  // With no item at offset 0 the upper texts stay as they were, and the next item is still filled
  // in below.
  if (const Item* owned = VanityItems::ItemAbove(_kind, 0)) {
    setText(_header, VanityItems::KindName(owned->itemType));
    const SmallItem* texts = VanityItems::TextsOf(*owned);
    // An item can lack texts; writing "" then clears what an earlier kind left in the widget.
    setText(_brand, texts != nullptr ? texts->brand : "");
    setText(_model, texts != nullptr ? texts->model : "");
    setText(_description, texts != nullptr ? texts->description : "");
    setText(_price, priceText(*owned));
  }
  const Item* next = VanityItems::ItemAbove(_kind, 1);
  // Must come before the return: after the last item of a kind the container is hidden, so no
  // earlier next item stays on view.
  if (engine::GameObject* container = _next.Get()) container->SetActive(next != nullptr);
  if (next == nullptr) return;
  const SmallItem* texts = VanityItems::TextsOf(*next);
  setText(_nextBrand, texts != nullptr ? texts->brand : "");
  setText(_nextModel, texts != nullptr ? texts->model : "");
  setText(_nextPrice, priceText(*next));
  setText(_nextKind, "NEXT\n" + VanityItems::KindName(next->itemType));
  const bool isGirl = next->itemType == Enumerators::ItemType::GIRLFRIEND;
  if (engine::Image* plain = _nextPicture.Get()) {
    plain->gameObject().SetActive(!isGirl);
    if (!isGirl) plain->SetSprite(next->sprite);
  }
  if (engine::Image* girl = _nextGirlPicture.Get()) {
    // The girlfriend picture sits in a frame, so its parent is switched rather than the image.
    // Just one of the two pictures shows, and only that one gets the sprite.
    if (engine::GameObject* frame = girl->gameObject().Parent()) frame->SetActive(isGirl);
    if (isGirl) girl->SetSprite(next->sprite);
  }
}

void ItemInfoPopUp::OnClickButtonClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_ITEM_INFO);
}

}  // namespace tolvex
