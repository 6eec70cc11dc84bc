/*
 * Builds the contest played offline from fixed prizes and the caller's time, and stores the
 * contest's own text inside it.
 */
#include "player/Tournament.h"

#include "player/Parser.h"

namespace tolvex {

Tournament Tournament::Sample(engine::DateTime now) {
  using Enumerators::TournamentPrizeType;
  Tournament sample;
  sample.ID = 0;
  sample.tournamentStart = now;
  // The four-part span starts with days, the three-part one with hours.
  sample.tournamentDuration = engine::TimeSpan(7, 0, 0, 0);
  sample.androidPrizes = {{TournamentPrizeType::FC, 10},
                          {TournamentPrizeType::TolvexCash, 10},
                          {TournamentPrizeType::TolvexCash, 20},
                          {TournamentPrizeType::Vials, 5}};
  sample.iosPrizes = {{TournamentPrizeType::FC, 10},
                      {TournamentPrizeType::TolvexCash, 10},
                      {TournamentPrizeType::GiftCard, 10},
                      {TournamentPrizeType::Vials, 5}};
  // Written while DATA itself is still empty.
  sample.DATA = Parser::Parse(sample);
  // DATA is a snapshot: a field changed after this no longer matches it.
  return sample;
}

}  // namespace tolvex
