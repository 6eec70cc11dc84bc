/*
 * Checks how a speech bubble types two text widgets one after the other, using a scene built from
 * inline YAML. A test calls bubble() first, since first(), second() and component() look objects
 * up by path in the loaded scene. Frames of fixed length then move the typing on, and the visible
 * strings are compared after them. Clicking, disabling and enabling again are checked as ways to
 * cut typing short or restart it.
 */
#include "core/SpeechBubbleText.h"

#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"
#include "engine/ui/Text.h"

namespace {

class SpeechBubbleTextTest : public coretest::EffectTest {
 protected:
  // A bubble typing one unit every 0.25 s, so that frames of 0.25 s show one more each.
  void bubble(const std::string& first, const std::string& second, bool isNext = true) {
    // The texts are pasted into double-quoted YAML, so a quote or backslash in them would be read
    // as YAML syntax.
    load("objects:\n"
         "  - name: Bubble\n"
         "    components:\n"
         "      - {type: SpeechBubbleText, speed: 0.25, isNext: " +
         std::string(isNext ? "true" : "false") +
         "}\n"
         "    children:\n"
         "      - name: Text_Info\n"
         "        components: [{type: Text, text: \"" + first + "\"}]\n"
         "      - name: Text_Info1\n"
         "        components: [{type: Text, text: \"" + second + "\"}]\n");
  }
  static std::string first() { return get<engine::Text>("Bubble/Text_Info")->GetText(); }
  static std::string second() { return get<engine::Text>("Bubble/Text_Info1")->GetText(); }
  static tolvex::SpeechBubbleText* component() { return get<tolvex::SpeechBubbleText>("Bubble"); }
};

TEST_F(SpeechBubbleTextTest, TypesFirstThenSecondTextOneCharacterPerStep) {
  bubble("Hi!", "Yo");
  EXPECT_EQ(first(), "H") << "the first character shows at once";
  EXPECT_EQ(second(), "");
  // The last row repeats the full texts to show that a further step changes nothing.
  const char* expected[][2] = {{"Hi", ""}, {"Hi!", ""}, {"Hi!", "Y"}, {"Hi!", "Yo"}, {"Hi!", "Yo"}};
  for (const auto& step : expected) {
    frame(0.25);
    EXPECT_EQ(first(), step[0]);
    EXPECT_EQ(second(), step[1]);
  }
}

TEST_F(SpeechBubbleTextTest, EmptyFirstTextStartsTheSecondAtOnce) {
  bubble("", "Yo");
  EXPECT_EQ(first(), "");
  EXPECT_EQ(second(), "Y");
}

TEST_F(SpeechBubbleTextTest, WithoutSecondTextTheSecondWidgetIsLeftAlone) {
  bubble("Hi", "Keep", false);
  EXPECT_EQ(second(), "Keep");
  component()->OnClick();
  EXPECT_EQ(first(), "Hi");
  EXPECT_EQ(second(), "Keep");
}

TEST_F(SpeechBubbleTextTest, ClickShowsBothTextsAndStopsTyping) {
  bubble("Hello", "World");
  frame(0.25);
  component()->OnClick();
  EXPECT_EQ(first(), "Hello");
  EXPECT_EQ(second(), "World");
  // One more second is time for four steps, so typing that still ran would replace the full texts
  // with shorter ones.
  frames(4, 0.25);
  EXPECT_EQ(first(), "Hello");
  EXPECT_EQ(second(), "World");
}

TEST_F(SpeechBubbleTextTest, DisableShowsFullTextsAndEnableTypesThemAgain) {
  bubble("Hello", "World");
  frame(0.25);
  component()->SetEnabled(false);
  EXPECT_EQ(first(), "Hello");
  EXPECT_EQ(second(), "World");
  component()->SetEnabled(true);
  EXPECT_EQ(first(), "H");
  EXPECT_EQ(second(), "");
  // Four steps complete "Hello" from "H", and the fifth types the "W".
  frames(5, 0.25);
  EXPECT_EQ(first(), "Hello");
  EXPECT_EQ(second(), "W");
}

// Lengths count UTF-16 units: a character outside the basic plane takes two steps, and the text
// never shows half of it.
TEST_F(SpeechBubbleTextTest, CharacterOfTwoUnitsTakesTwoSteps) {
  // The literal is split before "b" because b is a hex digit and would otherwise join the \x80
  // escape.
  bubble("a\xF0\x9F\x98\x80" "b", "", false);
  EXPECT_EQ(first(), "a");
  frame(0.25);
  EXPECT_EQ(first(), "a");
  frame(0.25);
  EXPECT_EQ(first(), "a\xF0\x9F\x98\x80");
  frame(0.25);
  EXPECT_EQ(first(), "a\xF0\x9F\x98\x80" "b");
}

}  // namespace
