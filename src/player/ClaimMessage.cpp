/*
 * Files a claim as a waiting inbox message stamped with `now`. Code and Url start as empty
 * strings, not as the null that the default constructor leaves, and `dateEnded` is kept
 * separately.
 */
#include "player/ClaimMessage.h"

#include <utility>

namespace tolvex {

ClaimMessage::ClaimMessage(std::optional<TournamentPrize> prize, std::optional<std::string> rank,
                           std::optional<std::string> contestCash, engine::DateTime dateEnded, engine::DateTime now)
    : GlobalMessageBase(Enumerators::GlobalMessageType::CLAIM_MESSAGE, Enumerators::GlobalMessageStatus::WAITING,
                        "INVEST - A - CONTEST", "GIFT CARD", now),
      Code(std::string()),
      Url(std::string()),
      Rank(std::move(rank)),
      ContestCash(std::move(contestCash)),
      DateEnded(dateEnded),
      Prize(std::move(prize)) {}

}  // namespace tolvex
