/*
 * Checks that stripping markup removes known tags in any letter case and leaves other angle
 * brackets alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"

TEST(Text, StripMarkupRemovesRichTextTagsOnly) {
  struct Case {
    const char* marked;
    const char* plain;
  };
  // Comparison signs, unknown tags, an empty colour value and an unclosed tag come back unchanged.
  const Case cases[] = {
      {"<b>GO</b>", "GO"},
      {"<color=yellow>1h</color> <size=20>30m</size>", "1h 30m"},
      {"<color=#FF0000FF>-$5</color>", "-$5"},
      {"<COLOR=red>x</COLOR>", "x"},
      {"a <= b, c > d", "a <= b, c > d"},
      {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
      {"<color=>x", "<color=>x"},
      {"open <b", "open <b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::Text::StripMarkup(c.marked), c.plain) << c.marked;
}
