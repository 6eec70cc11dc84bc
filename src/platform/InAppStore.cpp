/*
 * Looks pack prices up in the current SdkScript and records purchases in the platform journal.
 */
#include "platform/InAppStore.h"

#include "engine/EngineScoped.h"
#include "engine/PlatformJournal.h"
#include "platform/SdkScript.h"

namespace engine {

InAppStore& InAppStore::Current() { return EngineScoped<InAppStore>::Get(); }

std::optional<std::string> InAppStore::LocalizedPrice(int pack) const {
  const auto& prices = SdkScript::Current().storePrices;
  // The negative check comes first, because -1 cast to size_t would become a huge index.
  if (pack < 0 || static_cast<std::size_t>(pack) >= prices.size()) return std::nullopt;
  return prices[static_cast<std::size_t>(pack)];
}

void InAppStore::Purchase(int pack) { PlatformJournal::Add("purchase: " + std::to_string(pack)); }

}  // namespace engine
