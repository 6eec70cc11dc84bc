#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace engine {

// The few libcrypto functions the game calls, reached through this table rather than by linking:
// libcrypto binds some three thousand symbols when it is loaded, a fifth of the time the game takes
// to show its first screen, and only the cipher uses it. Loaded the first time the table is asked
// for. Without libcrypto every entry still answers, failing the way libcrypto reports failures.
struct CryptoLibrary {
  decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
  decltype(&::EVP_sha1) EVP_sha1;
  decltype(&::EVP_aes_128_cbc) EVP_aes_128_cbc;
  decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
  decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
  decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex;
  decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex;
  decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate;
  decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate;
  decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex;
  decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex;
  decltype(&::EVP_EncodeBlock) EVP_EncodeBlock;
  decltype(&::OPENSSL_cleanse) OPENSSL_cleanse;
};

const CryptoLibrary& Crypto();

}  // namespace engine
