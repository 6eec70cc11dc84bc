#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/MM.h"
#include "player/ActionParameters.h"
#include "player/Player.h"
#include "core/ITimerManager.h"

namespace tolvex {

namespace {

using Enumerators::GlobalMessageStatus;
using Enumerators::GlobalMessageType;

// The client index a bonus e-mail's description names; none when it reads as no number.
std::optional<int32_t> describedClient(const IGlobalMessage& message) {
  if (!message.Description()) return std::nullopt;
  try {
    return Parser::DeParseInt(*message.Description());
  } catch (const ParserError&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::shared_ptr<ClientMessage>> Player::clientMessagesOf(int32_t clientIndex) const {
  std::vector<std::shared_ptr<ClientMessage>> found;
  for (const auto& message : globalMassagesPack.packOfClientMessages)
    if (message && describedClient(*message) == clientIndex) found.push_back(message);
  return found;
}

void Player::RemoveMessage(int32_t clientIndex) {
  for (const auto& message : clientMessagesOf(clientIndex)) globalMassagesPack.RemoveMessage(message.get());
}

void Player::RemoveStockMessage(const ActionTexts&) { globalMassagesPack.packOfStockMessages.clear(); }

void Player::AddBonusMessage(const ActionTexts& param) {
  const ActionParameters p("AddBonusMessage", param);
  const auto indexes = p.Read<std::vector<int32_t>>(0);
  // The inbox and the client card look the client up by the e-mail's index, so every index must name a client.
  for (const int32_t index : indexes) p.IndexIn(index, clients.size(), "clients");
  for (const int32_t index : indexes) globalMassagesPack.AddGlobalMessage(std::make_shared<ClientMessage>(index));
}

void Player::AddClaimMessage(const ActionTexts& param) {
  const ActionParameters p("AddClaimMessage", param);
  const auto prize = p.Read<std::optional<TournamentPrize>>(0);
  const bool fileClaim = p.Read<bool>(1);
  // Everything is read before the contest result changes, so a claim without its end date changes nothing.
  const std::optional<engine::DateTime> dateEnded =
      fileClaim ? std::optional(p.Read<engine::DateTime>(2)) : std::nullopt;
  const auto& results = globalMassagesPack.packOfTournamentMessages;
  if (results.empty() || !results.front())
    throw std::out_of_range("AddClaimMessage: the mailbox holds no contest result");
  const std::shared_ptr<TournamentMessage> result = results.front();
  // A prize is claimed once: a repeated claim (a double tap sent twice, a replayed batch) files nothing more.
  if (result->IsRewardClaimed) return;

  const engine::DateTime now = MM::TimerManager().ServerTime();
  result->IsRewardClaimed = true;
  result->ClaimedTime = now;
  if (!dateEnded) return;
  globalMassagesPack.AddGlobalMessage(
      std::make_shared<ClaimMessage>(prize, result->Rank, result->ContestCash, *dateEnded, now));
}

void Player::RemoveBonusMessage(const ActionTexts& param) {
  RemoveMessage(ActionParameters("RemoveBonusMessage", param).Read<int32_t>(0));
}

void Player::ChangePlayerMessagesSetRead(const ActionTexts& param) {
  const ActionParameters p("ChangePlayerMessagesSetRead", param);
  const int32_t index = p.Read<int32_t>(0);
  const auto type = p.Read<GlobalMessageType>(1);
  if (const auto message = globalMassagesPack.GetMessageById(index, type))
    message->SetMessageStatus(GlobalMessageStatus::VIEWED);
}

void Player::RemovePlayerMessages(const ActionTexts& param) {
  const ActionParameters p("RemovePlayerMessages", param);
  const auto indexes = p.Read<std::optional<std::vector<int32_t>>>(0);
  const auto types = p.Read<std::optional<std::vector<GlobalMessageType>>>(1);
  if (!indexes || !types) return;
  // From the last position down, so ascending indexes within one list each still name their message.
  for (std::size_t position = indexes->size(); position-- > 0;) {
    const GlobalMessageType type = (*types)[p.IndexIn(static_cast<int64_t>(position), types->size(), "message types")];
    const auto message = globalMassagesPack.GetMessageById((*indexes)[position], type);
    if (!message) continue;
    // Every reader takes the contest result at index 0 unchecked.
    if (type == GlobalMessageType::TOURNAMENT_MESSAGE && globalMassagesPack.packOfTournamentMessages.size() <= 1)
      throw std::invalid_argument("RemovePlayerMessages: the contest result cannot go");
    globalMassagesPack.RemoveMessage(message.get());
  }
}

void Player::SetClaimCode(const ActionTexts& param) {
  const ActionParameters p("SetClaimCode", param);
  const auto received = std::make_shared<ClaimMessage>(p.ReadPresent<ClaimMessage>(0));
  const engine::DateTime now = MM::TimerManager().ServerTime();
  // Two claims of one contest end are both replaced by the same received claim.
  for (auto& claim : globalMassagesPack.packOfClaimMessages) {
    if (!claim || claim->DateEnded != received->DateEnded) continue;
    received->SetMessageTime(now);
    claim = received;
    received->SetMessageStatus(GlobalMessageStatus::WAITING);
  }
}

}  // namespace tolvex
