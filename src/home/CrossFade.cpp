/*
 * Advances a two-widget cross-fade by one tick and keeps no state of its own: the phase is read
 * back from the two alphas on each call, so the caller simply repeats the call until it returns
 * true.
 */
#include "home/CrossFade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tolvex {

bool StepCrossFade(engine::CanvasGroup* fadeIn, engine::CanvasGroup* fadeOut, float perSecond, FadeInStart start) {
  if (fadeIn == nullptr || fadeOut == nullptr) return true;
  const float step = perSecond * engine::Time::DeltaTime();
  if (start == FadeInStart::SameTick) {
    fadeOut->SetAlpha(fadeOut->Alpha() - step);
    if (fadeOut->Alpha() > 0) return false;
    // Clears any overshoot below 0 before the fade-in takes its step.
    fadeOut->SetAlpha(0.0f);
  } else if (fadeOut->Alpha() > 0) {
    fadeOut->SetAlpha(fadeOut->Alpha() - step);
    return false;
  }
  fadeIn->SetAlpha(fadeIn->Alpha() + step);
  if (fadeIn->Alpha() < 1.0f) return false;
  fadeIn->SetAlpha(1.0f);
  fadeOut->SetAlpha(0.0f);
  engine::GameObject& gone = fadeOut->gameObject();
  if (gone.ActiveSelf()) gone.SetActive(false);
  return true;
}

}  // namespace tolvex
