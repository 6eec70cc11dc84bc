/*
 * Fills the engine's component registry with the UI effect types, each under a text key equal to
 * its class name. A type is added before its operations, and each operation ties a second text key
 * to a member function of that type.
 */
#include "core/EffectComponents.h"

#include "core/Blicker.h"
#include "core/ButtonClickAnim.h"
#include "core/ChangeColorComponent.h"
#include "core/PopUpScaler.h"
#include "core/RemoveTexture.h"
#include "core/SpeechBubbleText.h"
#include "core/StartCountdownComponent.h"
#include "core/TouchEvent.h"
#include "core/TriggererEvent.h"
#include "engine/ComponentRegistry.h"

namespace tolvex {

void RegisterEffectComponents() {
  // Bound by reference, so the entries go into the registry that Instance() returns and not into a
  // local copy.
  auto& r = engine::ComponentRegistry::Instance();
  r.Add<SpeechBubbleText>("SpeechBubbleText");
  // The compiler does not compare the text keys with the C++ names. Renaming OnClick in the class
  // leaves the key "OnClick" standing, and scene data binds by that key.
  r.AddOperation<SpeechBubbleText>("SpeechBubbleText", "OnClick", &SpeechBubbleText::OnClick);
  r.Add<StartCountdownComponent>("StartCountdownComponent");
  r.AddOperation<StartCountdownComponent>("StartCountdownComponent", "SetStartValue",
                                          &StartCountdownComponent::SetStartValue);
  r.AddOperation<StartCountdownComponent>("StartCountdownComponent", "ChangeNumber",
                                          &StartCountdownComponent::ChangeNumber);
  r.Add<TouchEvent>("TouchEvent");
  r.AddOperation<TouchEvent>("TouchEvent", "PrintEnter", &TouchEvent::PrintEnter);
  r.AddOperation<TouchEvent>("TouchEvent", "PrintExit", &TouchEvent::PrintExit);
  r.Add<TriggererEvent>("TriggererEvent");
  r.Add<ButtonClickAnim>("ButtonClickAnim");
  r.AddOperation<ButtonClickAnim>("ButtonClickAnim", "Flash", &ButtonClickAnim::Flash);
  r.Add<PopUpScaler>("PopUpScaler");
  r.Add<Blicker>("Blicker");
  r.Add<ChangeColorComponent>("ChangeColorComponent");
  r.AddOperation<ChangeColorComponent>("ChangeColorComponent", "ChangeBallsColors",
                                       &ChangeColorComponent::ChangeBallsColors);
  r.Add<RemoveTexture>("RemoveTexture");
  r.AddOperation<RemoveTexture>("RemoveTexture", "Reset", &RemoveTexture::Reset);
}

}  // namespace tolvex
