#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tolvex {

class Item;

// The offer of the next vanity item.
class NiceInvestingPopUp : public CloseOnFade, public RootElement {
 public:
  // Whether the offer may be shown: cleared by any answer, set again when a personal trade's result shows.
  static inline bool isShow = true;

  NiceInvestingPopUp();
  void Init() override;
  void SetInfo(const Item& item);

 private:
  void OnClickOk();
  void OnClickClose();

  engine::Ref<engine::Text> _textNext, _textBrand, _textModel, _textPrice;
  engine::Ref<engine::Image> _imageItem, _imageGirlfriend;
};

}  // namespace tolvex
