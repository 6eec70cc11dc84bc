/*
 * Builds lists of consecutive codes and picks random entries from them.
 */
#include "core/VoiceLines.h"

#include <random>

#include "core/MM.h"
#include "core/IDataManager.h"

namespace tolvex {

using Enumerators::SFXCode;

std::vector<SFXCode> VoiceLines::Range(SFXCode first, SFXCode last) {
  std::vector<SFXCode> codes;
  // Counts in int32_t, as the enum has no ++; `first` above `last` gives an empty list.
  for (auto number = static_cast<int32_t>(first); number <= static_cast<int32_t>(last); ++number)
    codes.push_back(static_cast<SFXCode>(number));
  return codes;
}

SFXCode VoiceLines::Draw(const std::vector<SFXCode>& lines) {
  if (lines.empty()) return SFXCode::None;
  // Both bounds are inclusive: three lines give indices 0 to 2.
  std::uniform_int_distribution<std::size_t> index(0, lines.size() - 1);
  return lines[index(MM::DataManager().Random())];
}

}  // namespace tolvex
