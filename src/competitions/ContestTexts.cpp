/*
 * Turns places, dates and prizes into the strings and pictures that contest popups show. The
 * functions keep no state and build each result from their arguments, while the sprite lookup also
 * goes through the shared Main instance. Both place functions take the ordinal ending from one
 * helper, and the credits text falls back on the prize info text for the kinds it does not word
 * itself.
 */
#include "competitions/ContestTexts.h"

#include <array>
#include <charconv>

#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "core/Utilites.h"

namespace tolvex {

namespace ContestTexts {

namespace {

using Enumerators::TournamentPrizeType;

std::string suffixOf(int64_t place) {
  const int64_t lastTwo = (place < 0 ? -place : place) % 100;
  // 11 to 13 must be caught before the last digit is judged: 111 leaves 11 and takes "th ", while
  // 122 leaves 22, then 2, and takes "nd ".
  if (lastTwo >= 11 && lastTwo <= 13) return "th ";
  switch (lastTwo % 10) {
    case 1: return "st ";
    case 2: return "nd ";
    case 3: return "rd ";
    default: return "th ";
  }
}

}  // namespace

std::string PlaceText(int64_t place) { return std::to_string(place) + suffixOf(place) + "place"; }

std::string PlaceText(const std::string& rank) {
  int64_t place = 0;
  const auto [end, error] = std::from_chars(rank.data(), rank.data() + rank.size(), place);
  // The parse must reach the end of the text, or "12a" would count as 12. A number too large for
  // int64_t also ends here.
  if (error != std::errc() || end != rank.data() + rank.size() || rank.empty()) return rank + "th place";
  return rank + suffixOf(place) + "place";
}

std::string EndDateLine(engine::DateTime ended) {
  static constexpr std::array<const char*, 12> months = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
  // Month() counts from 1 and the array from 0; a month outside 1 to 12 would read past the table.
  return "Contest Ended: " + std::string(months[static_cast<std::size_t>(ended.Month() - 1)]) + " " +
         std::to_string(ended.Day()) + ", " + std::to_string(ended.Year());
}

std::string ScoreText(const TournamentPrize& prize) {
  const std::string amount = Utilites::FormatLargeNumbers(prize.value, false, 1, 0);
  return prize.prizeType == TournamentPrizeType::GiftCard ? "$" + amount : amount;
}

std::string PrizeInfoText(const TournamentPrize& prize) {
  const std::string value = std::to_string(prize.value);
  switch (prize.prizeType) {
    case TournamentPrizeType::FC: return value + " Freedom Credits";
    case TournamentPrizeType::TolvexCash: return value + " TOLVEX";
    case TournamentPrizeType::Vials: return value + " VIALS";
    case TournamentPrizeType::GiftCard: return "$" + value + " GIFT CARD";
  }
  // A kind without a case above still shows its amount, with no unit after the space.
  return value + " ";
}

std::string CreditsText(const TournamentPrize& prize) {
  if (prize.prizeType == TournamentPrizeType::TolvexCash) return "$" + std::to_string(prize.value) + " TOLVEX";
  return PrizeInfoText(prize);
}

std::shared_ptr<engine::Sprite> PrizeSprite(const TournamentPrize& prize) {
  const Main* main = Main::Instance();
  const SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  // The kind's numeric value is the index, so the order of the sprite list must follow the enum.
  // As an unsigned number, a negative kind would become huge and fail the same bounds check.
  const auto index = static_cast<std::size_t>(prize.prizeType);
  if (sprites == nullptr || index >= sprites->prizes.size()) return nullptr;
  return sprites->prizes[index];
}

}  // namespace ContestTexts

}  // namespace tolvex
