#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace tolvex {

// The celebration of a newly opened client or client level; any tap closes it.
class NewClientOpenedPopUp : public CloseOnFade, public RootElement {
 public:
  NewClientOpenedPopUp();
  void Init() override;
  void Show() override;
  void Update() override;

  // `lvl` is the level as the player sees it (1 for a client that has just opened).
  void SetClient(const std::string& name, int32_t lvl, const std::shared_ptr<engine::Sprite>& sprite);

 private:
  void OnClickClose();

  engine::Ref<engine::ParticleSystem> _glow;
  engine::Ref<engine::Image> _imageClient;
  engine::Ref<engine::Text> _textName, _textLevel;
  // Shown by a tap's own handler (a purchase applied at once offline), the popup must not take that tap's press
  // as its close.
  uint64_t _shownAt = 0;
};

}  // namespace tolvex
