#include <gtest/gtest.h>

#include <thread>

#include "core/Utilites.h"

using tolvex::Utilites;

namespace {

// A made-up key text of the same shape as the game's message key.
constexpr const char* kKey = "q7Rw2Lx9Vb4Nt6Hz1Mk8Pj3Ys5Dg0Fc2";
constexpr const char* kOtherKey = "Z4mN8pQ1rT6vW2xY9aB3cD7eF5gH0jK1";

// Made once by hand with independent tools: the key from Python's
// hashlib.pbkdf2_hmac("sha1", key, bytes(16), 1000, 16), the cipher text from
// `openssl enc -aes-128-cbc -K defa7fde1875de587f81ce972f7cec40 -iv 00000000000000000000000000000000 -base64 -A`.
constexpr const char* kVectorPlain = "Bob┼1500000┬True▲Margaret┼-25┬False▼";
constexpr const char* kVectorCipher =
    "9SH9zpZry8UzsyMUo1aIZF+2sszRMZBOJb/+dDAmLatua61iCPTJG8SJ69GQ4pPQ8hsyqfkpCARCWoaUHXjMiA==";
constexpr const char* kEmptyCipher = "t/Ad85bPdln5LAfl7AOdVw==";

TEST(UtilitesCipher, MatchesTheIndependentVector) {
  EXPECT_EQ(Utilites::Encrypt(kVectorPlain, kKey), kVectorCipher);
  EXPECT_EQ(Utilites::Decrypt(kVectorCipher, kKey), std::optional<std::string>(kVectorPlain));
  EXPECT_EQ(Utilites::Encrypt("", kKey), kEmptyCipher);
}

TEST(UtilitesCipher, SizeLaw) {
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 1024u}) {
    const std::string plain(n, 'a');
    const size_t cipherBytes = 16 * (n / 16 + 1);
    const std::string text = Utilites::Encrypt(plain, kKey);
    EXPECT_EQ(text.size(), 4 * ((cipherBytes + 2) / 3)) << n;
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos) << n;
    const auto bytes = Utilites::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), n), kKey);
    EXPECT_EQ(bytes.size(), cipherBytes) << n;
    EXPECT_EQ(Utilites::Decrypt(text, kKey), std::optional(plain)) << n;
  }
  EXPECT_EQ(Utilites::Encrypt("", kKey).size(), 24u);
  EXPECT_TRUE(Utilites::Encrypt("", kKey).ends_with("=="));
  EXPECT_EQ(Utilites::Encrypt(std::string(15, 'x'), kKey).size(), 24u);
  EXPECT_EQ(Utilites::Encrypt(std::string(16, 'x'), kKey).size(), 44u);
}

TEST(UtilitesCipher, DeterministicAndKeyDependent) {
  const std::string a = Utilites::Encrypt("FC┬120", kKey);
  EXPECT_EQ(Utilites::Encrypt("FC┬120", kKey), a);
  EXPECT_NE(Utilites::Encrypt("FC┬120", kOtherKey), a);
  // Any key text, the empty one included, enciphers.
  EXPECT_EQ(Utilites::Decrypt(Utilites::Encrypt("x", ""), ""), std::optional<std::string>("x"));
}

TEST(UtilitesCipher, TextsComeBackUnchanged) {
  for (const char* text : {"", "▲▼┼┬", "Dr. Barry┼3┬-12.5▲Lyle▼", "ünïcødé ✓ 😀", "line\r\nbreaks\tand tabs"}) {
    EXPECT_EQ(Utilites::Decrypt(Utilites::Encrypt(text, kKey), kKey), std::optional<std::string>(text)) << text;
  }
  const std::string withNul("a\0b", 3);
  EXPECT_EQ(Utilites::Decrypt(Utilites::Encrypt(withNul, kKey), kKey), std::optional(withNul));
}

TEST(UtilitesCipher, LeadingByteOrderMarkIsDropped) {
  EXPECT_EQ(Utilites::Decrypt(Utilites::Encrypt("\xEF\xBB\xBFsave", kKey), kKey), std::optional<std::string>("save"));
  // Only one, and only at the start.
  EXPECT_EQ(Utilites::Decrypt(Utilites::Encrypt("a\xEF\xBB\xBF", kKey), kKey),
            std::optional<std::string>("a\xEF\xBB\xBF"));
}

TEST(UtilitesCipher, IllFormedPlainBytesBecomeReplacementCharacters) {
  const uint8_t bytes[] = {'o', 'k', 0xFF, 0xE2, 0x94, 'x'};
  const std::vector<uint8_t> cipher = Utilites::Encrypt(std::span<const uint8_t>(bytes), kKey);
  const auto plain = Utilites::InternalDecrypt(cipher, kKey);
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, std::vector<uint8_t>(std::begin(bytes), std::end(bytes)));
  const std::string written = Utilites::Encrypt(std::string_view(reinterpret_cast<const char*>(bytes), 6), kKey);
  EXPECT_EQ(Utilites::Decrypt(written, kKey), std::optional<std::string>("ok\uFFFD\uFFFDx"));
}

TEST(UtilitesCipher, MultiLineBase64ReadsLikeOneLine) {
  std::string split(kVectorCipher);
  split.insert(60, "\r\n");
  split.insert(40, "\n\t");
  split.insert(20, " ");
  split += "\n";
  EXPECT_EQ(Utilites::Decrypt(split, kKey), std::optional<std::string>(kVectorPlain));
}

TEST(UtilitesCipher, RefusedDataGivesNull) {
  EXPECT_EQ(Utilites::Decrypt("", kKey), std::nullopt);
  EXPECT_EQ(Utilites::Decrypt(" \r\n", kKey), std::nullopt);
  EXPECT_EQ(Utilites::Decrypt("AAAAAAAAAAAAAAAAAAAA", kKey), std::nullopt);  // 15 bytes
  EXPECT_EQ(Utilites::InternalDecrypt({}, kKey), std::nullopt);

  // Another key fails the padding check in most cases: count how often over many texts.
  int refused = 0;
  for (int i = 0; i < 64; ++i) {
    if (!Utilites::Decrypt(Utilites::Encrypt("message " + std::to_string(i), kKey), kOtherKey)) ++refused;
  }
  EXPECT_GE(refused, 56);

  // In CBC a flipped bit of the next-to-last block flips the same bit of the padding: 0x10 becomes 0x11.
  const std::vector<uint8_t> block(16, 'x');
  std::vector<uint8_t> cipher = Utilites::Encrypt(std::span<const uint8_t>(block), kKey);
  ASSERT_EQ(cipher.size(), 32u);
  cipher[15] ^= 0x01;
  EXPECT_EQ(Utilites::InternalDecrypt(cipher, kKey), std::nullopt);
}

TEST(UtilitesCipher, BrokenBase64IsAnError) {
  const char* broken[] = {
      "t/Ad85bPdln5LAfl7AOdVw=",    // length not a multiple of four
      "t/Ad85bPdln5LAfl7AOdVw*=",   // outside the alphabet
      "t/Ad85bPdln5LAfl7AOdV-==",   // URL-safe alphabet is not accepted
      "t/Ad85bP=ln5LAfl7AOdVw==",   // "=" in the middle
      "t/Ad85bPdln5LAfl7AOd====",   // too much filling
      "t/Ad85bPdln5LAfl7AOdVw=A",   // filling before the end
  };
  for (const char* text : broken) EXPECT_THROW(Utilites::Decrypt(text, kKey), std::invalid_argument) << text;
}

TEST(UtilitesCipher, SafeFromSeveralThreads) {
  std::vector<std::thread> threads;
  std::vector<int> ok(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &ok] {
      const std::string key = t % 2 ? kKey : kOtherKey;
      for (int i = 0; i < 20; ++i) {
        const std::string text = "thread " + std::to_string(t) + " #" + std::to_string(i);
        if (Utilites::Decrypt(Utilites::Encrypt(text, key), key) == text) ++ok[static_cast<size_t>(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(ok, std::vector<int>(4, 20));
}

}  // namespace
