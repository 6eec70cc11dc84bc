/*
 * Turns text into Base64 of AES-128-CBC cipher bytes and back, with the AES key derived from a key
 * text by PBKDF2. Encrypting derives the key, sets up a fresh cipher context, runs the update and
 * final steps and encodes the result; decrypting decodes the Base64 first and ends by making
 * well-formed UTF-8. The key cache is the one state shared between calls, and a mutex guards it.
 * Cipher data that is refused gives nullopt, while bad Base64 and failed set-up throw.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "core/Utf8Text.h"
#include "core/Utilites.h"
#include "platform/CryptoLibrary.h"

namespace tolvex {

namespace {

// Fixed on both sides of the wire and in old save files: changing any of these breaks them.
constexpr int kKeyRounds = 1000;
// Must match the cipher chosen below: EVP_aes_128_cbc reads exactly 16 key bytes and a 16-byte
// initial vector.
constexpr size_t kKeySize = 16;
constexpr size_t kBlockSize = 16;
constexpr std::array<unsigned char, 16> kSalt{};
constexpr std::array<unsigned char, 16> kInitVector{};

using Key = std::array<unsigned char, kKeySize>;

// Deriving the key is the expensive part of every call and depends on the key text alone.
class KeyCache {
 public:
  // The lock is held through the derivation, so two threads asking for the same new key text
  // derive it once, and the others wait. A ninth distinct text empties the whole cache before it
  // is added. The key is returned by value because a later Clear may destroy the stored one.
  Key Get(std::string_view keyText) {
    std::lock_guard lock(mutex_);
    const auto found = keys_.find(std::string(keyText));
    if (found != keys_.end()) return found->second;
    if (keys_.size() >= kMaxKeys) Clear();
    const Key key = Derive(keyText);
    keys_.emplace(std::string(keyText), key);
    return key;
  }

  ~KeyCache() { Clear(); }

 private:
  static constexpr size_t kMaxKeys = 8;

  // Throws before Get can store anything, so a failed derivation is never cached.
  static Key Derive(std::string_view keyText) {
    Key key{};
    if (engine::Crypto().PKCS5_PBKDF2_HMAC(keyText.data(), static_cast<int>(keyText.size()), kSalt.data(), kSalt.size(),
                                           kKeyRounds, engine::Crypto().EVP_sha1(), static_cast<int>(key.size()),
                                           key.data()) != 1)
      throw std::runtime_error("key derivation failed");
    return key;
  }

  void Clear() {
    // The key bytes are overwritten while the map still owns them; clearing alone would leave them
    // in freed memory.
    for (auto& [text, key] : keys_) engine::Crypto().OPENSSL_cleanse(key.data(), key.size());
    keys_.clear();
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Key> keys_;
};

Key DeriveKey(std::string_view keyText) {
  // The size is cast to int for the library later, so it has to be checked first.
  if (keyText.size() > static_cast<size_t>(INT_MAX)) throw std::invalid_argument("key text too long");
  static KeyCache cache;
  return cache.Get(keyText);
}

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { engine::Crypto().EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Never returns null; the smart pointer also frees the context when a later step throws.
CipherContext NewContext() {
  CipherContext ctx(engine::Crypto().EVP_CIPHER_CTX_new());
  if (!ctx) throw std::runtime_error("cannot create a cipher context");
  return ctx;
}

// Runs the update step in pieces that fit OpenSSL's int lengths.
void UpdateAll(EVP_CIPHER_CTX* ctx, bool encrypt, std::span<const uint8_t> in, std::vector<uint8_t>& out) {
  constexpr size_t kChunk = size_t{1} << 28;
  // Each step writes at most its input plus one block; together no more than all input plus one.
  size_t written = out.size();
  out.resize(written + in.size() + kBlockSize);
  for (size_t pos = 0; pos < in.size(); pos += kChunk) {
    const int n = static_cast<int>(std::min(kChunk, in.size() - pos));
    int produced = 0;
    const int ok = encrypt
                       ? engine::Crypto().EVP_EncryptUpdate(ctx, out.data() + written, &produced, in.data() + pos, n)
                       : engine::Crypto().EVP_DecryptUpdate(ctx, out.data() + written, &produced, in.data() + pos, n);
    if (ok != 1) throw std::runtime_error("cipher update failed");
    // The library may hold back a partial block, or the last block when decrypting, so the
    // position follows what was produced and not what was read.
    written += static_cast<size_t>(produced);
  }
  out.resize(written);
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
  constexpr size_t kChunk = size_t{3} << 26;  // whole groups of three, within int range
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4 + 1);
  std::vector<unsigned char> buffer;
  for (size_t pos = 0; pos < bytes.size(); pos += kChunk) {
    const size_t n = std::min(kChunk, bytes.size() - pos);
    // Four characters for each started group of three, plus the terminating zero that
    // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The returned count leaves the zero out, so it is
    // not appended. Since full pieces are multiples of three, "=" can appear only at the very end.
    buffer.resize((n + 2) / 3 * 4 + 1);
    const int written = engine::Crypto().EVP_EncodeBlock(buffer.data(), bytes.data() + pos, static_cast<int>(n));
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(written));
  }
  return out;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Decodes standard Base64 that may be split over lines: spaces, tabs and line breaks are skipped;
// anything else outside the alphabet, a wrong length or misplaced "=" throws.
std::vector<uint8_t> Base64Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols.push_back(c);
  if (symbols.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of four");

  size_t padding = 0;
  // The length check above guarantees at least four symbols here, so looking at the second last
  // one stays in range.
  if (!symbols.empty() && symbols.back() == '=') padding = symbols[symbols.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> bytes;
  bytes.reserve(symbols.size() / 4 * 3);
  uint32_t group = 0;
  for (size_t i = 0; i < symbols.size(); ++i) {
    // Only the one or two trailing "=" count as zero bits; one anywhere else gets -1 from
    // Base64Value and throws.
    const bool isPadding = i >= symbols.size() - padding;
    const int value = isPadding ? 0 : Base64Value(symbols[i]);
    if (value < 0) {
      throw std::invalid_argument(symbols[i] == '=' ? "misplaced Base64 padding" : "character outside the Base64 alphabet");
    }
    // Four six-bit values make three bytes: "QUI=" gives 16, 20, 8 and 0, which is 0x414200, or
    // the bytes 41 42 00.
    group = (group << 6) | static_cast<uint32_t>(value);
    if (i % 4 == 3) {
      bytes.push_back(static_cast<uint8_t>(group >> 16));
      bytes.push_back(static_cast<uint8_t>(group >> 8));
      bytes.push_back(static_cast<uint8_t>(group));
      group = 0;
    }
  }
  // Drops the bytes that came from padding; "QUI=" keeps 41 42, which is "AB".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<uint8_t> Utilites::Encrypt(std::span<const uint8_t> value, std::string_view key) {
  Key derived = DeriveKey(key);
  CipherContext ctx = NewContext();
  const int init = engine::Crypto().EVP_EncryptInit_ex(ctx.get(), engine::Crypto().EVP_aes_128_cbc(), nullptr,
                                                       derived.data(), kInitVector.data());
  // The context has taken in the key by now, so this copy is wiped before the result is checked,
  // which covers the failure path too.
  engine::Crypto().OPENSSL_cleanse(derived.data(), derived.size());
  if (init != 1) throw std::runtime_error("cipher set-up failed");

  std::vector<uint8_t> out;
  // Padding adds between 1 and 16 bytes, so the result is the next larger multiple of 16: 20 bytes
  // give 32, and 16 bytes also give 32.
  out.reserve((value.size() / kBlockSize + 1) * kBlockSize);
  UpdateAll(ctx.get(), true, value, out);
  const size_t written = out.size();
  // The final step writes the padded last block, so it needs a whole block of room behind the
  // bytes already written.
  out.resize(written + kBlockSize);
  int produced = 0;
  if (engine::Crypto().EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &produced) != 1)
    throw std::runtime_error("cipher failed");
  out.resize(written + static_cast<size_t>(produced));
  return out;
}

// The span from BytesOf selects the byte overload above; the text is encrypted as it stands,
// without a UTF-8 check.
std::string Utilites::Encrypt(std::string_view value, std::string_view key) {
  return Base64Encode(Encrypt(BytesOf(value), key));
}

// A wrong key usually shows up as bad padding and gives nullopt, but garbled bytes can end in
// valid padding by chance, so a result does not prove that the key was right.
std::optional<std::vector<uint8_t>> Utilites::InternalDecrypt(std::span<const uint8_t> value, std::string_view key) {
  Key derived = DeriveKey(key);
  if (value.empty() || value.size() % kBlockSize != 0) return std::nullopt;
  CipherContext ctx = NewContext();
  const int init = engine::Crypto().EVP_DecryptInit_ex(ctx.get(), engine::Crypto().EVP_aes_128_cbc(), nullptr,
                                                       derived.data(), kInitVector.data());
  engine::Crypto().OPENSSL_cleanse(derived.data(), derived.size());
  if (init != 1) throw std::runtime_error("cipher set-up failed");

  std::vector<uint8_t> out;
  // The last block stays inside the context until the final step, which checks its padding and
  // releases only the bytes before it.
  UpdateAll(ctx.get(), false, value, out);
  const size_t written = out.size();
  out.resize(written + kBlockSize);
  int produced = 0;
  // The final step fails exactly when the last block does not end in valid PKCS#7 padding.
  if (engine::Crypto().EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &produced) != 1) return std::nullopt;
  out.resize(written + static_cast<size_t>(produced));
  return out;
}

// Empty text passes the Base64 step as no bytes and is then refused with nullopt. Decode drops a
// leading byte-order mark and replaces ill-formed sequences, so binary data should go through
// InternalDecrypt instead.
std::optional<std::string> Utilites::Decrypt(std::string_view value, std::string_view key) {
  const std::vector<uint8_t> cipher = Base64Decode(value);
  const auto plain = InternalDecrypt(cipher, key);
  if (!plain) return std::nullopt;
  return Utf8Text::Decode(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

}  // namespace tolvex
