#pragma once

#include "core/CloseOnFade.h"
#include "core/Enumerators.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tolvex {

// The owned vanity item of a kind and the next one.
class ItemInfoPopUp : public CloseOnFade, public RootElement {
 public:
  ItemInfoPopUp();
  void Init() override;
  void Show() override;

  // The kind of the home page's tapped slot; set before the popup is shown.
  void SetItemType(Enumerators::ItemType kind) { _kind = kind; }

 private:
  void SetInfo();
  void OnClickButtonClose();

  Enumerators::ItemType _kind = Enumerators::ItemType::CAR;
  engine::Ref<engine::Text> _header, _brand, _model, _price, _description;
  engine::Ref<engine::GameObject> _next;
  engine::Ref<engine::Text> _nextKind, _nextBrand, _nextModel, _nextPrice;
  engine::Ref<engine::Image> _nextPicture, _nextGirlPicture;
};

}  // namespace tolvex
