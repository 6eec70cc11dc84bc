#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "player/TournamentPrize.h"
#include "player/GlobalMessageBase.h"

namespace tolvex {

// The player's contest result. The mailbox always holds exactly one, renewed by the server with every player data
// block.
class TournamentMessage final : public GlobalMessageBase {
 public:
  TournamentMessage() = default;
  // An unread, unranked result at `now` (the game clock's time), also the contest's end, with the two prizes (none
  // when nothing was won) and the contest cash, never claimed.
  TournamentMessage(std::optional<TournamentPrize> iosPrize, std::optional<TournamentPrize> androidPrize,
                    uint64_t contestCash, engine::DateTime now);

  // The place as decimal text, or "UNRANKED".
  std::optional<std::string> Rank;
  // Carried for the other platform; never read.
  std::optional<TournamentPrize> IosPrize;
  // The prize this game reads; none when the player won nothing.
  std::optional<TournamentPrize> AndroidPrize;
  bool IsRewardClaimed = false;
  // The contest's end; copied into a gift-card claim.
  engine::DateTime DateEnded;
  // The smallest date stands for never.
  engine::DateTime ClaimedTime;
  std::optional<std::string> ContestCash;

  static constexpr auto Fields() {
    return std::tuple_cat(HeaderFields<TournamentMessage>(),
                          std::tuple{
                              Field("Rank", &TournamentMessage::Rank),
                              Field("IosPrize", &TournamentMessage::IosPrize),
                              Field("AndroidPrize", &TournamentMessage::AndroidPrize),
                              Field("IsRewardClaimed", &TournamentMessage::IsRewardClaimed),
                              Field("DateEnded", &TournamentMessage::DateEnded),
                              Field("ClaimedTime", &TournamentMessage::ClaimedTime),
                              Field("ContestCash", &TournamentMessage::ContestCash),
                          });
  }
};

}  // namespace tolvex
