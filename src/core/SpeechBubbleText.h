#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace tolvex {

// Types the text of a speech bubble (child "Text_Info") one character at a time when the bubble
// is enabled, then, with isNext, the second text (child "Text_Info1"). A click or disabling the
// bubble shows both texts in full at once.
//
// Scene settings: speed (seconds between two characters, default 0.02), isNext (default false).
class SpeechBubbleText : public engine::Component {
 public:
  SpeechBubbleText() = default;
  // A copy takes the settings; it captures its own widgets when it is enabled.
  SpeechBubbleText(const SpeechBubbleText& other) = default;

  void Configure(const engine::Properties& settings) override;
  void OnEnable() override;
  void OnDisable() override;

  // Stops the typing and shows both full texts.
  void OnClick();
  engine::Routine SpeechBubbleTextDisplay(float textSpeed);

  float speed = 0.02f;
  engine::FreshOnCopy<std::string> textToDisplay;
  engine::FreshOnCopy<std::string> textToDisplay1;
  engine::FreshOnCopy<engine::Ref<engine::Text>> displayedText;
  engine::FreshOnCopy<engine::Ref<engine::Text>> displayedText1;
  bool isNext = false;

 private:
  void stopTyping();
  engine::Ref<engine::Text> capture(const char* child, std::string& fullText);

  engine::FreshOnCopy<engine::RoutineId> typing_;
};

}  // namespace tolvex
