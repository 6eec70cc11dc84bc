#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// In the order scene data names them.
enum class InputContentType { Standard, Password };

// A one-line text entry. Setting the text cuts it to the character limit (counted in UTF-16
// units, never splitting a character; 0 means no limit) and calls the value-changed listeners
// when it changes; finishing an edit (EndEdit) calls the end-edit listeners with the text.
// Password content is shown masked. When scene data names them, the field writes what it shows
// into its text widget ("textComponent", a path relative to the field) and shows its placeholder
// widget ("placeholder") only while the text is empty.
class InputField : public Selectable {
 public:
  void Configure(const Properties& settings) override;
  void OnEnable() override { updateLabel(); }
  void OnDestroy() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { set(std::move(text), false); }
  // The edit the player finishes (the keyboard closes): value change, then end edit.
  void EndEdit();

  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
  InputContentType ContentType() const { return contentType_; }
  void SetContentType(InputContentType type);
  // The text as the field shows it: one '*' per character for password content.
  std::string DisplayText() const;

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

 private:
  void set(std::string text, bool notify);
  void updateLabel();

  std::string text_;
  int characterLimit_ = 0;
  InputContentType contentType_ = InputContentType::Standard;
  std::string textComponentPath_, placeholderPath_;
};

}  // namespace engine
