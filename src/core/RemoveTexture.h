#pragma once

#include <cstdint>
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/FreshOnCopy.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/platform/Material.h"
#include "engine/platform/Texture.h"
#include "engine/ui/UIEvent.h"

namespace tolvex {

using ScratchItem = engine::Delegate<int, bool>;

// A scratch-off ticket on its own object (the X-ray plane: a Renderer whose material has a main
// texture, and a Collider the pointer's ray hits). While the pointer is held after a press on any
// hittable object, every frame on which the ray hits this plane lowers the alpha of a private copy
// of the plane's texture under the brush. The third application reports the ticket once: the
// click event runs, OnScratchItem hears (index, isWinning), and the plane's tint alpha drops.
//
// Scene settings: brushTexture ({name, width, height, color}: the brush stencil; each pixel's alpha
// is the most one application leaves), clickEvent (listeners), scratched (default false: a ticket
// that starts scratched never reports), index (default 0), isWinning (default false). Scene data
// may bind Reset.
class RemoveTexture : public engine::Component {
 public:
  RemoveTexture() = default;
  // A copy takes the settings (its click event keeps the scene's listeners), not the scratching.
  RemoveTexture(const RemoveTexture& other) = default;

  void Configure(const engine::Properties& settings) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetData(int i, bool winning);
  // A started surface shows its full texture again, with tint alpha 1, and can report again;
  // before the start it does nothing.
  void Reset();
  // One brush application centred at `brushCenter`, in texture pixels of the working copy.
  void ApplyBrush(engine::Vector2 brushCenter);
  void TicketWasScretched();

  bool IsTextureAlphaZero() const { return isTextureAlphaZero_; }
  void SetIsTextureAlphaZero(bool value) { isTextureAlphaZero_ = value; }
  bool IsScreenCleared() const { return false; }
  void SetIsScreenCleared(bool) {}
  // The box's screen rectangle through the main camera: from its smallest corner to its largest,
  // both at the box's centre depth.
  static engine::Rect BoundsToScreenSpace(const engine::Bounds& bounds);

  // The working copy the plane shows; nullptr before the start.
  const std::shared_ptr<engine::Texture>& CopiedTexture() const { return copiedTexture; }
  const std::shared_ptr<engine::Material>& ScratchMaterial() const { return scratchMaterial; }
  int32_t CurrentDots() const { return currentDots; }

  engine::FreshOnCopy<engine::Event<int, bool>> OnScratchItem;
  engine::FreshOnCopy<engine::Ref<engine::GameObject>> scratchBox;
  std::shared_ptr<engine::Texture> brushTexture;
  engine::UIEvent<> clickEvent;
  bool scratched = false;
  int32_t index = 0;
  bool isWinning = false;

 private:
  void ClearAll();
  void GetTexture();
  // The ray's hit, as the texture position in pixels of the copy, when it hits anything (or,
  // with onPlane, this plane itself).
  bool hitPosition(bool onPlane);
  void showOriginal();

  const int32_t minimumTriggerDots = 2;
  engine::FreshOnCopy<std::shared_ptr<engine::Material>> scratchMaterial;
  engine::FreshOnCopy<engine::Color> paintColor;
  engine::FreshOnCopy<std::shared_ptr<engine::Texture>> scratchBoxTexture;
  engine::FreshOnCopy<std::shared_ptr<engine::Texture>> copiedTexture;
  engine::FreshOnCopy<std::shared_ptr<engine::Texture>> resetTexture;
  engine::FreshOnCopy<engine::Vector2> uvCoords;
  engine::FreshOnCopy<bool> textureSwapped;
  engine::FreshOnCopy<bool> isMouseDown;
  // When the ticket was shown: the press of the tap that brought it up does not start a scratch.
  engine::FreshOnCopy<uint64_t> shownAt;
  engine::FreshOnCopy<int32_t> currentDots;
  engine::FreshOnCopy<bool> isTextureAlphaZero_;
};

}  // namespace tolvex
