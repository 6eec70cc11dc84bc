/*
 * Rubs a brush stencil into a private copy of a surface's texture and reports after enough
 * applications. Start saves the original and puts the copy on the material; Update turns a held
 * pointer into texture pixels for ApplyBrush, which counts applications and fires clickEvent. That
 * event reaches TicketWasScretched, which raises OnScratchItem and lowers the tint's alpha. Reset
 * makes a fresh copy from the saved original, which is itself never painted on here.
 */
#include "core/RemoveTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/ScreenHitTest.h"
#include "engine/ui/WidgetSettings.h"
#include "core/ErrorReport.h"

namespace tolvex {

namespace {

// Tint alpha lost per second of frame time: with a 0.02 s frame, one ClearAll call takes off 0.06.
constexpr float kFadeRate = 3.0f;

// Truncation toward zero, kept far enough inside the int range that adding a brush offset cannot
// overflow; a point that is not a number lands outside every texture.
int truncateToPixel(float value) {
  constexpr double kLimit = 1 << 24;
  // Tested first because std::clamp lets a NaN through, and converting that to int is undefined.
  if (std::isnan(value)) return -static_cast<int>(kLimit);
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)), -kLimit, kLimit));
}

}  // namespace

void RemoveTexture::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "RemoveTexture",
                           {"brushTexture", "clickEvent", "scratched", "index", "isWinning"});
  if (settings.Has("brushTexture")) brushTexture = engine::Texture::FromSettings(settings["brushTexture"]);
  clickEvent.SetPersistentListeners(engine::ReadPersistentListeners(settings["clickEvent"], "clickEvent"));
  scratched = settings.Bool("scratched", false);
  index = settings.Int("index", 0);
  isWinning = settings.Bool("isWinning", false);
}

void RemoveTexture::Awake() { scratchBox = &gameObject(); }

void RemoveTexture::OnEnable() { shownAt = engine::Input::PressMark(); }

void RemoveTexture::Start() {
  // Bound without keeping this component alive: the event is its own member.
  clickEvent.AddListener(engine::Delegate<>::Bind(this, "TicketWasScretched", [this] { TicketWasScretched(); }));
  // The listener is already bound here, so after an early return clickEvent can still report; only
  // the scratching stays off, as copiedTexture remains null.
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr || renderer->GetMaterial()->MainTexture() == nullptr) {
    ReportError("RemoveTexture on '" + gameObject().Path() + "' needs a Renderer with a main texture");
    return;
  }
  if (brushTexture == nullptr)
    ReportError("RemoveTexture on '" + gameObject().Path() + "' has no brushTexture; it will not scratch");
  scratchMaterial = renderer->GetMaterial();
  showOriginal();
  // Taken before GetTexture puts the copy on the material; afterwards MainTexture would give the
  // copy, and Reset could not bring the original back.
  resetTexture = scratchMaterial->MainTexture();
  scratchBoxTexture = resetTexture.Value();
  GetTexture();
}

void RemoveTexture::OnDestroy() {
  clickEvent.RemoveAllListeners();
  OnScratchItem.Clear();
}

void RemoveTexture::showOriginal() {
  engine::Color tint = scratchMaterial->GetColor();
  tint.a = 1;
  scratchMaterial->SetColor(tint);
}

void RemoveTexture::GetTexture() {
  if (scratchBoxTexture == nullptr || scratchMaterial == nullptr) return;
  const engine::Texture& source = *scratchBoxTexture;
  auto copy = std::make_shared<engine::Texture>(source.Width(), source.Height(), engine::Color::Clear(), source.Name());
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) copy->SetPixel(x, y, source.GetPixel(x, y));
  copy->Apply();
  scratchMaterial->SetMainTexture(copy);
  copiedTexture = std::move(copy);
  textureSwapped = true;
}

void RemoveTexture::SetData(int i, bool winning) {
  index = i;
  isWinning = winning;
}

void RemoveTexture::Reset() {
  if (scratchBoxTexture == nullptr) return;
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetMaterial(scratchMaterial);
  showOriginal();
  scratchMaterial->SetMainTexture(resetTexture);
  GetTexture();
  scratched = false;
  currentDots = 0;
}

// Needs a non-null copiedTexture, which Update checks before each call. Texture coordinates scale
// by the copy's size: 0.5 on a 256-pixel width gives 128.
bool RemoveTexture::hitPosition(bool onPlane) {
  const auto hit = engine::ScreenHitTest::Raycast(engine::Input::MousePosition());
  if (!hit) return false;
  // Identity, not the name: another plane called the same is another ticket.
  if (onPlane && hit->object != scratchBox.Get()) return false;
  uvCoords = engine::Vector2(hit->textureCoord.x * static_cast<float>(copiedTexture->Width()),
                             hit->textureCoord.y * static_cast<float>(copiedTexture->Height()));
  return true;
}

void RemoveTexture::Update() {
  if (engine::Input::GetMouseButtonUp(0)) isMouseDown = false;
  if (engine::Input::PressBeganSince(shownAt)) {
    // Skipped once a copy exists, since making another here would wipe out the scratches made so
    // far.
    if (!textureSwapped) GetTexture();
    if (copiedTexture == nullptr) return;
    if (hitPosition(false)) isMouseDown = true;
  }
  if (!isMouseDown || copiedTexture == nullptr) return;
  // A miss only skips this frame: isMouseDown stays set, so scratching resumes when the pointer
  // comes back over the plane.
  if (!hitPosition(true)) return;
  ApplyBrush(uvCoords);
}

void RemoveTexture::ApplyBrush(engine::Vector2 brushCenter) {
  if (copiedTexture == nullptr || brushTexture == nullptr) return;
  // Held here: a listener of the report may Reset the surface, which replaces the copy.
  const std::shared_ptr<engine::Texture> held = copiedTexture;
  engine::Texture& copy = *held;
  const engine::Texture& brush = *brushTexture;
  // The half size is an integer division: a 5-pixel brush centred at 10 starts at 8 and covers 8
  // to 12.
  const int left = truncateToPixel(brushCenter.x - static_cast<float>(brush.Width() / 2));
  const int bottom = truncateToPixel(brushCenter.y - static_cast<float>(brush.Height() / 2));
  for (int x = 0; x < brush.Width(); ++x) {
    for (int y = 0; y < brush.Height(); ++y) {
      const int column = left + x;
      const int row = bottom + y;
      if (column < 0 || column >= copy.Width() || row < 0 || row >= copy.Height()) continue;
      paintColor = copy.GetPixel(column, row);
      const float brushAlpha = brush.GetPixel(x, y).a;
      // Alpha only goes down: under a brush pixel of 0.3, a 1.0 becomes 0.3 while a 0.2 stays, so
      // repeated passes over one spot change nothing more.
      if (paintColor.a >= brushAlpha) {
        paintColor.a = brushAlpha;
        copy.SetPixel(column, row, paintColor);
      }
    }
  }
  // Counts applications, not changed pixels, so holding the pointer still counts too; it stops at
  // the maximum instead of overflowing.
  if (currentDots < std::numeric_limits<int32_t>::max()) ++currentDots.Value();
  if (currentDots > minimumTriggerDots && !scratched) {
    // Set before the event runs, so a listener that calls ApplyBrush again does not report twice,
    // and one that calls Reset keeps its cleared flag.
    scratched = true;
    clickEvent.Invoke(*this);
  }
  copy.Apply();
}

void RemoveTexture::TicketWasScretched() {
  OnScratchItem.Raise(index, isWinning);
  ClearAll();
}

void RemoveTexture::ClearAll() {
  if (scratchMaterial == nullptr) return;
  engine::Color tint = scratchMaterial->GetColor();
  tint.a -= kFadeRate * engine::Time::DeltaTime();
  scratchMaterial->SetColor(tint);
}

engine::Rect RemoveTexture::BoundsToScreenSpace(const engine::Bounds& bounds) {
  const engine::Vector3 low = bounds.Min();
  const engine::Vector3 high = bounds.Max();
  const engine::Vector2 p = engine::MainCamera::WorldToScreenPoint(engine::Vector3(low.x, low.y, bounds.center.z));
  const engine::Vector2 q = engine::MainCamera::WorldToScreenPoint(engine::Vector3(high.x, high.y, bounds.center.z));
  // Corners at (100, 50) and (300, 200) give x 100, y 50, width 200 and height 150.
  return engine::Rect{p.x, p.y, q.x - p.x, q.y - p.y};
}

}  // namespace tolvex
