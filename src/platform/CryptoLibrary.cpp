/*
 * Fills a table of libcrypto functions at run time with dlopen and dlsym. Every entry gets either
 * the library's function or a local fallback of the same signature, so callers can call through
 * the table without testing for null.
 */
#include "platform/CryptoLibrary.h"

#include <dlfcn.h>

#include <cstddef>

namespace engine {

namespace {

// What each entry does when libcrypto is missing.
int noPbkdf2(const char*, int, const unsigned char*, int, int, const EVP_MD*, int, unsigned char*) { return 0; }
const EVP_MD* noDigest() { return nullptr; }
const EVP_CIPHER* noCipher() { return nullptr; }
EVP_CIPHER_CTX* noContext() { return nullptr; }
void noFree(EVP_CIPHER_CTX*) {}
int noInit(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*) { return 0; }
int noUpdate(EVP_CIPHER_CTX*, unsigned char*, int*, const unsigned char*, int) { return 0; }
int noFinal(EVP_CIPHER_CTX*, unsigned char*, int*) { return 0; }
// EVP_EncodeBlock returns the length written, and 0 is the valid length for empty input, so
// failure has to be negative.
int noEncode(unsigned char*, const unsigned char*, int) { return -1; }
// Still wiped; volatile so that the writes are kept.
void wipe(void* ptr, std::size_t len) {
  auto* bytes = static_cast<volatile unsigned char*>(ptr);
  for (std::size_t i = 0; i < len; ++i) bytes[i] = 0;
}

// F is deduced from both the entry and the fallback, so a fallback with the wrong signature does
// not compile. Each name is bound separately: one absent symbol falls back alone.
template <class F>
void bind(void* library, F& entry, const char* name, F missing) {
  void* found = library != nullptr ? dlsym(library, name) : nullptr;
  entry = found != nullptr ? reinterpret_cast<F>(found) : missing;
}

CryptoLibrary load() {
  // The handle is never closed, because the table's pointers lead into the library for the rest of
  // the run.
  void* library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  CryptoLibrary c{};
  bind(library, c.PKCS5_PBKDF2_HMAC, "PKCS5_PBKDF2_HMAC", &noPbkdf2);
  bind(library, c.EVP_sha1, "EVP_sha1", &noDigest);
  bind(library, c.EVP_aes_128_cbc, "EVP_aes_128_cbc", &noCipher);
  bind(library, c.EVP_CIPHER_CTX_new, "EVP_CIPHER_CTX_new", &noContext);
  bind(library, c.EVP_CIPHER_CTX_free, "EVP_CIPHER_CTX_free", &noFree);
  bind(library, c.EVP_EncryptInit_ex, "EVP_EncryptInit_ex", &noInit);
  bind(library, c.EVP_DecryptInit_ex, "EVP_DecryptInit_ex", &noInit);
  bind(library, c.EVP_EncryptUpdate, "EVP_EncryptUpdate", &noUpdate);
  bind(library, c.EVP_DecryptUpdate, "EVP_DecryptUpdate", &noUpdate);
  bind(library, c.EVP_EncryptFinal_ex, "EVP_EncryptFinal_ex", &noFinal);
  bind(library, c.EVP_DecryptFinal_ex, "EVP_DecryptFinal_ex", &noFinal);
  bind(library, c.EVP_EncodeBlock, "EVP_EncodeBlock", &noEncode);
  bind(library, c.OPENSSL_cleanse, "OPENSSL_cleanse", &wipe);
  return c;
}

}  // namespace

const CryptoLibrary& Crypto() {
  // A function-local static: the first call loads, and concurrent first calls wait for it. A
  // failed load is not retried.
  static const CryptoLibrary library = load();
  return library;
}

}  // namespace engine
