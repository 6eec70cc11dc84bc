#pragma once

#include <string>
#include <string_view>

namespace tolvex::server {

// Salted PBKDF2-HMAC-SHA256 password hashes, kept as "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
class PasswordHash {
 public:
  static constexpr int Iterations = 100000;
  static std::string Make(std::string_view password);
  static bool Matches(std::string_view password, std::string_view stored);
};

}  // namespace tolvex::server
