// libcrypto binds some three thousand symbols when it is loaded, a fifth of the time the game takes
// to show its first screen, and only the saved data's cipher uses it. So the game is not linked
// against it: the functions the cipher calls are defined here and load libcrypto the first time one
// of them is called. Without libcrypto a call fails the way libcrypto reports failures.

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

void* resolve(const char* name) {
  static void* const handle = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  return handle != nullptr ? dlsym(handle, name) : nullptr;
}

}  // namespace

// The function of that name in libcrypto, looked up once.
#define CRYPTO_ENTRY(name) static const auto real = reinterpret_cast<decltype(&::name)>(resolve(#name))

int PKCS5_PBKDF2_HMAC(const char* pass, int passlen, const unsigned char* salt, int saltlen, int iter,
                      const EVP_MD* digest, int keylen, unsigned char* out) {
  CRYPTO_ENTRY(PKCS5_PBKDF2_HMAC);
  return real != nullptr ? real(pass, passlen, salt, saltlen, iter, digest, keylen, out) : 0;
}

const EVP_MD* EVP_sha1() {
  CRYPTO_ENTRY(EVP_sha1);
  return real != nullptr ? real() : nullptr;
}

const EVP_CIPHER* EVP_aes_128_cbc() {
  CRYPTO_ENTRY(EVP_aes_128_cbc);
  return real != nullptr ? real() : nullptr;
}

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new() {
  CRYPTO_ENTRY(EVP_CIPHER_CTX_new);
  return real != nullptr ? real() : nullptr;
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* ctx) {
  CRYPTO_ENTRY(EVP_CIPHER_CTX_free);
  if (real != nullptr) real(ctx);
}

int EVP_EncryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
  CRYPTO_ENTRY(EVP_EncryptInit_ex);
  return real != nullptr ? real(ctx, cipher, impl, key, iv) : 0;
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
  CRYPTO_ENTRY(EVP_DecryptInit_ex);
  return real != nullptr ? real(ctx, cipher, impl, key, iv) : 0;
}

int EVP_EncryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
  CRYPTO_ENTRY(EVP_EncryptUpdate);
  return real != nullptr ? real(ctx, out, outl, in, inl) : 0;
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
  CRYPTO_ENTRY(EVP_DecryptUpdate);
  return real != nullptr ? real(ctx, out, outl, in, inl) : 0;
}

int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
  CRYPTO_ENTRY(EVP_EncryptFinal_ex);
  return real != nullptr ? real(ctx, out, outl) : 0;
}

int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
  CRYPTO_ENTRY(EVP_DecryptFinal_ex);
  return real != nullptr ? real(ctx, out, outl) : 0;
}

int EVP_EncodeBlock(unsigned char* t, const unsigned char* f, int n) {
  CRYPTO_ENTRY(EVP_EncodeBlock);
  return real != nullptr ? real(t, f, n) : -1;
}

void OPENSSL_cleanse(void* ptr, size_t len) {
  CRYPTO_ENTRY(OPENSSL_cleanse);
  if (real != nullptr) {
    real(ptr, len);
    return;
  }
  // Still wiped when libcrypto is missing; volatile so that the writes are kept.
  auto* bytes = static_cast<volatile unsigned char*>(ptr);
  for (size_t i = 0; i < len; ++i) bytes[i] = 0;
}
