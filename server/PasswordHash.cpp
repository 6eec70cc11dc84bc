/*
 * Turns a password into one line of text and checks a password against such a line. Both ways go
 * through the same derivation; the line carries its own salt and iteration count, so checking
 * needs nothing else. A line that does not read counts as no match, while a failing OpenSSL call
 * throws.
 */
#include "PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace tolvex::server {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

std::string hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text.push_back(kDigits[data[i] >> 4]);
    text.push_back(kDigits[data[i] & 0xF]);
  }
  return text;
}

// Reads two digits at a time: "3f" gives the byte 63.
bool unhex(std::string_view text, std::vector<unsigned char>& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // from_chars stops at the first character that is no hex digit, so "4g" ends early and is
    // refused.
    if (ec != std::errc() || end != text.data() + i + 2) return false;
    out.push_back(static_cast<unsigned char>(value));
  }
  return true;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
  std::vector<unsigned char> hash(kHashBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1)
    throw std::runtime_error("password hashing failed");
  return hash;
}

}  // namespace

std::string PasswordHash::Make(std::string_view password) {
  std::vector<unsigned char> salt(kSaltBytes);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random salt");
  const auto hash = derive(password, salt, Iterations);
  return std::string(kScheme) + "$" + std::to_string(Iterations) + "$" + hex(salt.data(), salt.size()) + "$" +
         hex(hash.data(), hash.size());
}

bool PasswordHash::Matches(std::string_view password, std::string_view stored) {
  std::array<std::string_view, 4> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The last part takes the rest, so a further '$' lands in the hash and fails as hex. An empty
    // text has no '$' and matches no password.
    const std::size_t end = i + 1 < parts.size() ? stored.find('$', start) : stored.size();
    if (end == std::string_view::npos) return false;
    parts[i] = stored.substr(start, end - start);
    start = end + 1;
  }
  int iterations = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  if (parts[0] != kScheme || ec != std::errc() || iterations < 1) return false;
  std::vector<unsigned char> salt, expected;
  if (!unhex(parts[2], salt) || !unhex(parts[3], expected) || expected.size() != kHashBytes) return false;
  // The stored count is used, not Iterations, so changing the constant leaves older hashes usable.
  const auto actual = derive(password, salt, iterations);
  // Takes the same time wherever the bytes differ, so timing does not tell how much was right. The
  // size check above keeps the read inside expected.
  return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace tolvex::server
