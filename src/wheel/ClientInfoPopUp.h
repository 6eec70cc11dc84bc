#pragma once

#include <array>

#include "content/Client.h"
#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tolvex {

// A client's current level against its next: starting cash, commission per hour, daily bonus limit and the next
// level's unlock price.
class ClientInfoPopUp : public CloseOnFade, public RootElement {
 public:
  ClientInfoPopUp();
  void Init() override;
  void Show() override;

  // Stores the client and shows the popup.
  void ShowInfo(const Client& shown);
  void CheckInfo();

  Client client;

 private:
  struct Figure {
    engine::Ref<engine::Text> current, next, increase;
    engine::Ref<engine::GameObject> nextGroup;
  };
  void OnClickClose();

  engine::Ref<engine::Text> _textName, _textNextName, _textNextAmount;
  engine::Ref<engine::Image> _imageClient, _imageNextClient;
  engine::Ref<engine::GameObject> _nextClient;
  std::array<Figure, 3> _figures;
};

}  // namespace tolvex
