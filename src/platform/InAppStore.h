#pragma once

#include <optional>
#include <string>

namespace engine {

// The platform's in-app store: the localized price text of a pack by its index, and starting its purchase. The
// stand-in reports the prices SdkScript gives (none while it has none for a pack) and announces a purchase as
// the journal line "purchase: PACK"; nothing is ever charged.
class InAppStore {
 public:
  static InAppStore& Current();

  std::optional<std::string> LocalizedPrice(int pack) const;
  void Purchase(int pack);
};

}  // namespace engine
