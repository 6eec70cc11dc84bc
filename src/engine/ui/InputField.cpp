/*
 * Holds the text of an input field and keeps its widgets in step with it. Configure, SetText and
 * SetTextWithoutNotify all go through set, which cuts the text, stores it, refreshes the label and
 * placeholder, and then calls the listeners if asked to. Lengths are worked out from UTF-8 lead
 * bytes, since the limit counts UTF-16 units and the mask counts characters.
 */
#include "engine/ui/InputField.h"


#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The longest prefix of `text` that fits in `limit` UTF-16 units, cut between characters.
std::string cutToUnits(const std::string& text, int limit) {
  std::size_t at = 0;
  int units = 0;
  while (at < text.size()) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    // A four-byte sequence takes a surrogate pair in UTF-16. With limit 2, "a" plus a four-byte
    // emoji needs 1 + 2 = 3 units, so only "a" is kept.
    const int needs = length == 4 ? 2 : 1;
    if (units + needs > limit) break;
    units += needs;
    // Keeps the position inside the text when its last sequence is broken off.
    at = std::min(text.size(), at + length);
  }
  return text.substr(0, at);
}

std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += sequenceLength(static_cast<unsigned char>(text[at]))) ++count;
  return count;
}

}  // namespace

void InputField::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "InputField",
                   {"interactable", "text", "characterLimit", "contentType", "textComponent", "placeholder",
                    "onValueChanged", "onEndEdit"});
  ConfigureSelectable(settings);
  // The limit, content type and widget paths are set before the text because set uses them.
  SetCharacterLimit(settings.Int("characterLimit", 0));
  contentType_ =
      static_cast<InputContentType>(ReadChoice(settings, "InputField", "contentType", {"standard", "password"}));
  textComponentPath_ = settings.String("textComponent");
  placeholderPath_ = settings.String("placeholder");
  set(settings.String("text"), false);
  onValueChanged.SetPersistentListeners(ReadPersistentListeners(settings["onValueChanged"], "onValueChanged"));
  onEndEdit.SetPersistentListeners(ReadPersistentListeners(settings["onEndEdit"], "onEndEdit"));
}

void InputField::OnDestroy() {
  onValueChanged.RemoveAllListeners();
  onEndEdit.RemoveAllListeners();
}

void InputField::SetContentType(InputContentType type) {
  contentType_ = type;
  updateLabel();
}

std::string InputField::DisplayText() const {
  if (contentType_ == InputContentType::Password) return std::string(characterCount(text_), '*');
  return text_;
}

void InputField::EndEdit() { onEndEdit.Invoke(*this, text_); }

void InputField::set(std::string text, bool notify) {
  if (characterLimit_ > 0) text = cutToUnits(text, characterLimit_);
  // Compared after the cut: with limit 3 and text "abc", setting "abcd" changes nothing and calls
  // no listener.
  if (text == text_) return;
  text_ = std::move(text);
  updateLabel();
  if (notify) onValueChanged.Invoke(*this, text_);
}

void InputField::updateLabel() {
  // Without an owner there is no object to resolve the paths from; OnEnable writes the label
  // later.
  if (Owner() == nullptr) return;
  if (!textComponentPath_.empty())
    if (GameObject* o = FindObjectFrom(gameObject(), textComponentPath_))
      if (Text* label = o->GetComponent<Text>()) label->SetText(DisplayText());
  if (!placeholderPath_.empty())
    if (GameObject* o = FindObjectFrom(gameObject(), placeholderPath_))
      if (Text* placeholder = o->GetComponent<Text>()) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
