/*
 * Answers whether an object may be used and how opaque it is by combining the groups on it and on
 * its ancestors. Nothing is cached, so a changed group or parent counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

namespace {

// Starts at the object itself and visits every enabled group up to the root. Without any, the
// callers keep their starting values: allowed, receiving and fully opaque.
template <class F>
void forEachGroup(const GameObject& object, F f) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent())
    for (const auto* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) f(*g);
}

}  // namespace

void CanvasGroup::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "CanvasGroup", {"alpha", "interactable", "blocksRaycasts"});
  SetAlpha(settings.Float("alpha", 1.0f));
  interactable_ = settings.Bool("interactable", true);
  blocksRaycasts_ = settings.Bool("blocksRaycasts", true);
}

void CanvasGroup::SetAlpha(float alpha) {
  // std::clamp would let NaN through, and it would then spread to every product below; the old
  // alpha stays instead.
  if (std::isnan(alpha)) return;
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  forEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable_; });
  return allowed;
}

bool CanvasGroup::ReceivesInput(const GameObject& object) {
  bool receives = true;
  forEachGroup(object, [&](const CanvasGroup& g) { receives = receives && g.blocksRaycasts_; });
  return receives;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  forEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
  return alpha;
}

}  // namespace engine
