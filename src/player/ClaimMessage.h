#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "player/TournamentPrize.h"
#include "player/GlobalMessageBase.h"

namespace tolvex {

// The claim of a won gift card. Its code and redeem page stay empty until the server sends them; only then is the
// claim listed in the inbox.
class ClaimMessage final : public GlobalMessageBase {
 public:
  ClaimMessage() = default;
  // A claim filed at `now` (the game clock's time) for the contest that ended at `dateEnded`.
  ClaimMessage(std::optional<TournamentPrize> prize, std::optional<std::string> rank,
               std::optional<std::string> contestCash, engine::DateTime dateEnded, engine::DateTime now);

  std::optional<std::string> Code;
  std::optional<std::string> Url;
  std::optional<std::string> Rank;
  std::optional<std::string> ContestCash;
  // The contest's end: the key by which the server's code finds its claim.
  engine::DateTime DateEnded;
  std::optional<TournamentPrize> Prize;

  static constexpr auto Fields() {
    return std::tuple_cat(HeaderFields<ClaimMessage>(), std::tuple{
                                                            Field("Code", &ClaimMessage::Code),
                                                            Field("Url", &ClaimMessage::Url),
                                                            Field("Rank", &ClaimMessage::Rank),
                                                            Field("ContestCash", &ClaimMessage::ContestCash),
                                                            Field("DateEnded", &ClaimMessage::DateEnded),
                                                            Field("Prize", &ClaimMessage::Prize),
                                                        });
  }
};

}  // namespace tolvex
