/*
 * Types out the text of one or two child widgets, a little more after each wait. OnEnable starts
 * the routine, which moves each widget's full text into a member, blanks the widget and writes
 * ever longer beginnings back. OnClick and OnDisable stop it and put the full texts back.
 */
#include "core/SpeechBubbleText.h"

#include <string_view>

#include "core/Utf8Text.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"
#include "core/ErrorReport.h"

namespace tolvex {

namespace {

// Texts are typed in UTF-16 units, the way the bubble's lengths are counted; a character outside
// the basic plane takes two.
std::size_t unitsOf(char32_t value) { return value >= 0x10000 ? 2 : 1; }

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Text::CodePoint cp = Utf8Text::Read(text, pos);
    // An invalid sequence counts as one unit here and in utf16Prefix. The two have to agree, or
    // the typed text might never reach the full length that ends the loop.
    units += cp.valid ? unitsOf(cp.value) : 1;
    pos += cp.length;
  }
  return units;
}

// The longest beginning of `text` within `units` UTF-16 units that does not cut a character.
std::string_view utf16Prefix(std::string_view text, std::size_t units) {
  std::size_t pos = 0;
  std::size_t taken = 0;
  while (pos < text.size()) {
    const Utf8Text::CodePoint cp = Utf8Text::Read(text, pos);
    const std::size_t needs = cp.valid ? unitsOf(cp.value) : 1;
    if (taken + needs > units) break;
    taken += needs;
    pos += cp.length;
  }
  return text.substr(0, pos);
}

}  // namespace

// Copies the settings only; the running routine, the widgets and the captured texts stay with the
// original.
SpeechBubbleText::SpeechBubbleText(const SpeechBubbleText& other)
    : Component(other), speed(other.speed), isNext(other.isNext) {}

void SpeechBubbleText::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "SpeechBubbleText", {"speed", "isNext"});
  speed = settings.Float("speed", 0.02f);
  isNext = settings.Bool("isNext", false);
}

void SpeechBubbleText::OnEnable() {
  stopTyping();
  typing_ = StartRoutine(SpeechBubbleTextDisplay(speed));
}

// The full text has to be back in the widget, because the next OnEnable captures whatever it finds
// there.
void SpeechBubbleText::OnDisable() { OnClick(); }

void SpeechBubbleText::OnClick() {
  stopTyping();
  if (engine::Text* first = displayedText.Get()) first->SetText(textToDisplay);
  if (!isNext) return;
  if (engine::Text* second = displayedText1.Get()) second->SetText(textToDisplay1);
}

void SpeechBubbleText::stopTyping() {
  if (typing_ != 0) StopRoutine(typing_);
  typing_ = 0;
}

engine::Ref<engine::Text> SpeechBubbleText::capture(const char* child, std::string& fullText) {
  engine::GameObject* object = gameObject().FindChild(child);
  engine::Text* widget = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  if (widget == nullptr) {
    ReportWarning("SpeechBubbleText on '" + gameObject().Path() + "' has no text '" + child + "'");
    // An empty text leaves nothing to type or restore for this part.
    fullText.clear();
    return nullptr;
  }
  fullText = widget->GetText();
  widget->SetText({});
  return widget;
}

engine::Routine SpeechBubbleText::SpeechBubbleTextDisplay(float textSpeed) {
  displayedText = capture("Text_Info", textToDisplay);
  if (isNext) displayedText1 = capture("Text_Info1", textToDisplay1);

  for (int part = 0; part < (isNext ? 2 : 1); ++part) {
    const engine::Ref<engine::Text> widget = part == 0 ? displayedText : displayedText1;
    const std::string full = part == 0 ? textToDisplay : textToDisplay1;
    const std::size_t fullLength = utf16Length(full);
    for (std::size_t shown = 1;; ++shown) {
      // Fetched again after each wait, since the widget may be gone by then. With 'a', a two-unit
      // character and 'b', the full length is 4: the steps show 'a', 'a' again, both characters,
      // then all three. An empty text ends at once.
      engine::Text* text = widget.Get();
      if (text == nullptr || utf16Length(text->GetText()) >= fullLength) break;
      text->SetText(std::string(utf16Prefix(full, shown)));
      co_await engine::WaitForSeconds(textSpeed);
    }
  }
  co_await engine::NextFrame();
}

}  // namespace tolvex
