#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "player/TournamentPrize.h"

namespace engine {
class Sprite;
}

namespace tolvex {

// The texts the contest popups share.
namespace ContestTexts {

// "1st place", "12th place", "22nd place"; a rank that is no whole number takes "th ".
std::string PlaceText(const std::string& rank);
std::string PlaceText(int64_t place);
// "Contest Ended: March 7, 2021".
std::string EndDateLine(engine::DateTime ended);
// The amount on the prize picture: the short money form, "$" before a gift card's.
std::string ScoreText(const TournamentPrize& prize);
// The prize's amount and kind as the result popup writes it ("15 Freedom Credits", "$25 GIFT CARD").
std::string PrizeInfoText(const TournamentPrize& prize);
// The prize-list row's form, which writes Tolvex cash as "$10 TOLVEX".
std::string CreditsText(const TournamentPrize& prize);
// The prize picture of the kind; null without the sprite lookup or for a kind it lacks.
std::shared_ptr<engine::Sprite> PrizeSprite(const TournamentPrize& prize);

}  // namespace ContestTexts

}  // namespace tolvex
