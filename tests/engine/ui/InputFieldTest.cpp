/*
 * Checks how an input field limits, masks and reports its text. The scene has a field limited to
 * four characters with a placeholder, a password field and a field that takes no input. Text
 * arrives either by SetText from code or by UIInput::EnterText, which acts as the player and also
 * ends the edit.
 */
#include "UIFixture.h"
#include "engine/input/UIInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace enginetest;
using engine::InputField;

namespace {

const char* kCanvasChildren = R"(
      - name: Name
        components: [{type: InputField, characterLimit: 4, textComponent: Text, placeholder: Placeholder}]
        children:
          - name: Text
            components: [Text]
          - name: Placeholder
            components: [{type: Text, text: Enter a name}]
      - name: Password
        components: [{type: InputField, contentType: password, text: secret, textComponent: Text}]
        children:
          - name: Text
            components: [Text]
      - name: Code
        components: [{type: InputField, interactable: false}]
)";

class InputFieldTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kCanvasChildren); }
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  InputField* name = Get<InputField>("Canvas/Name");
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The four-byte sequence is one character of two UTF-16 units. After "ab" it fills the limit of
  // four exactly and stays; after "abc" it would need five, so it is dropped whole and three units
  // remain. The two-byte sequences count as one unit each, so the last case keeps four characters
  // in six bytes.
  const Case cases[] = {{"abcdefg", "abcd"}, {"ab\xF0\x9F\x98\x80z", "ab\xF0\x9F\x98\x80"}, {"abc\xF0\x9F\x98\x80", "abc"},
                        {"\xC3\xA9t\xC3\xA9s!", "\xC3\xA9t\xC3\xA9s"}};
  for (const auto& c : cases) {
    name->SetText(c.typed);
    EXPECT_EQ(name->GetText(), c.kept) << c.typed;
  }
}

TEST_F(InputFieldTest, FieldShowsItsTextMaskedOrThePlaceholder) {
  // "secret" has six letters, hence six asterisks; the mask is applied already when the scene
  // loads.
  EXPECT_EQ(Get<engine::Text>("Canvas/Password/Text")->GetText(), "******");
  auto* placeholder = Get<engine::Text>("Canvas/Name/Placeholder");
  EXPECT_TRUE(placeholder->Enabled());
  Get<InputField>("Canvas/Name")->SetText("Bob");
  EXPECT_EQ(Get<engine::Text>("Canvas/Name/Text")->GetText(), "Bob");
  EXPECT_FALSE(placeholder->Enabled());
}

TEST_F(InputFieldTest, TypingChangesTheValueThenEndsTheEdit) {
  InputField* name = Get<InputField>("Canvas/Name");
  std::vector<std::string> events;
  name->onValueChanged.AddListener([&](const std::string& t) { events.push_back("changed " + t); });
  name->onEndEdit.AddListener([&](const std::string& t) { events.push_back("end " + t); });
  // "Alice" is cut to "Alic" before listeners hear it. Entering "Alic" next leaves the value as it
  // was, so that call adds an end event but no change event.
  EXPECT_EQ(engine::UIInput::EnterText("Canvas/Name", "Alice"), engine::UIInputResult::Delivered);
  EXPECT_EQ(engine::UIInput::EnterText("Canvas/Name", "Alic"), engine::UIInputResult::Delivered);
  EXPECT_EQ(events, (std::vector<std::string>{"changed Alic", "end Alic", "end Alic"}));
  EXPECT_EQ(engine::UIInput::EnterText("Canvas/Code", "1234"), engine::UIInputResult::NotInteractable);
  EXPECT_EQ(Get<InputField>("Canvas/Code")->GetText(), "");
}

}  // namespace
