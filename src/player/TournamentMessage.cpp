/*
 * Fills a new contest result, moving the prizes in and keeping the cash as decimal text, so 2500
 * becomes "2500".
 */
#include "player/TournamentMessage.h"

#include <utility>

namespace tolvex {

// IsRewardClaimed is not set here and keeps its default of false, which agrees with the minimum
// ClaimedTime.
TournamentMessage::TournamentMessage(std::optional<TournamentPrize> iosPrize,
                                     std::optional<TournamentPrize> androidPrize, uint64_t contestCash,
                                     engine::DateTime now)
    : GlobalMessageBase(Enumerators::GlobalMessageType::TOURNAMENT_MESSAGE, Enumerators::GlobalMessageStatus::WAITING,
                        "INVEST - A - CONTEST", "RESULTS", now),
      Rank("UNRANKED"),
      IosPrize(std::move(iosPrize)),
      AndroidPrize(std::move(androidPrize)),
      DateEnded(now),
      ClaimedTime(engine::DateTime::MinValue()),
      ContestCash(std::to_string(contestCash)) {}

}  // namespace tolvex
