/*
 * Checks compressed text in which gzip bytes are written as decimal numbers joined by "|".
 * ByteValues reads that form without the decoder, so the format is tested apart from the round
 * trip. Faulty input is told apart by exception: invalid_argument for a piece that is no byte
 * value, runtime_error for bytes that are not one complete gzip stream.
 */
#include <gtest/gtest.h>

#include <charconv>

#include "core/Utilites.h"

using tolvex::Utilites;

namespace {

// The byte values of a compressed text; -1 for a piece that is not plain digits without leading zeros.
std::vector<int> ByteValues(const std::string& text) {
  std::vector<int> values;
  // "<=" keeps the empty piece after a final bar: "31|" gives 31 and -1.
  for (size_t pos = 0; pos <= text.size();) {
    const size_t bar = std::min(text.find('|', pos), text.size());
    int v = -1;
    std::from_chars(text.data() + pos, text.data() + bar, v);
    // Writing the number back exposes leading zeros: "07" parses as 7, differs from "7" and
    // becomes -1.
    values.push_back(text.substr(pos, bar - pos) == std::to_string(v) ? v : -1);
    pos = bar + 1;
  }
  return values;
}

TEST(UtilitesCompression, EmptyTexts) {
  EXPECT_EQ(Utilites::CompressString(""), "");
  EXPECT_EQ(Utilites::DecompressString(""), "");
}

TEST(UtilitesCompression, RoundTripAndFormat) {
  std::string large;
  for (int i = 0; i < 20000; ++i) large += "Margaret┼" + std::to_string(i * 7919 % 100003) + "┬";
  for (const std::string& text : {std::string("a"), std::string("▲▼┼┬ text with separators"), large}) {
    const std::string packed = Utilites::CompressString(text);
    const std::vector<int> values = ByteValues(packed);
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(values.size(), 18u);
    // The two gzip magic bytes, then 8 for deflate.
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 3), (std::vector<int>{31, 139, 8}));
    for (int v : values) ASSERT_TRUE(v >= 0 && v <= 255) << packed.substr(0, 40);
    EXPECT_EQ(Utilites::DecompressString(packed), text);
  }
}

TEST(UtilitesCompression, PiecesMayCarrySurroundingWhiteSpace) {
  std::string packed = Utilites::CompressString("spaced");
  std::string spaced;
  for (char c : packed) spaced += c == '|' ? std::string(" |\t") : std::string(1, c);
  EXPECT_EQ(Utilites::DecompressString(" " + spaced + "\n"), "spaced");
}

TEST(UtilitesCompression, ConcatenatedMembersAreRead) {
  // The gzip format allows members to follow one another; their contents are joined.
  EXPECT_EQ(Utilites::DecompressString(Utilites::CompressString("one ") + "|" + Utilites::CompressString("two")),
            "one two");
}

TEST(UtilitesCompression, BrokenInputIsAnError) {
  const std::string good = Utilites::CompressString("payload");
  EXPECT_THROW(Utilites::DecompressString("31|139|x"), std::invalid_argument);
  EXPECT_THROW(Utilites::DecompressString("31|139|256"), std::invalid_argument);
  EXPECT_THROW(Utilites::DecompressString("31||139"), std::invalid_argument);
  EXPECT_THROW(Utilites::DecompressString("31|-1|139"), std::invalid_argument);
  EXPECT_THROW(Utilites::DecompressString(good + "|"), std::invalid_argument);
  EXPECT_THROW(Utilites::DecompressString("1|2|3|4"), std::runtime_error);                  // not gzip
  // Drops the last byte, which belongs to the trailer.
  EXPECT_THROW(Utilites::DecompressString(good.substr(0, good.rfind('|'))), std::runtime_error);  // cut short
  EXPECT_THROW(Utilites::DecompressString(good + "|7"), std::runtime_error);                // trailing junk
}

TEST(UtilitesCompression, DecodedTextIsWellFormed) {
  // The compressor takes bytes as they are, so it can pack an ill-formed text.
  const std::string packed = Utilites::CompressString(std::string("\xFF" "a"));
  // The stray byte is replaced on decoding, not on packing.
  EXPECT_EQ(Utilites::DecompressString(packed), "\uFFFDa");
}

}  // namespace
