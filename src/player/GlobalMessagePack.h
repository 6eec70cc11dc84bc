#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Enumerators.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/IGlobalMessage.h"
#include "core/RecordFields.h"
#include "player/StockMessage.h"
#include "player/TournamentMessage.h"
#include "player/VoiceMessage.h"

namespace tolvex {

// The player's mailbox: one list per kind of message, each in order of arrival, oldest first, and at most
// MaxMessagesPerList long once something is added. The lists hold shared message objects, so a message taken out
// of the mailbox and changed is changed in the mailbox; copying a pack copies its messages. An entry read from a
// "null" text is a null pointer, which the lookups hand out as "no message".
class GlobalMessagePack {
 public:
  static constexpr std::size_t MaxMessagesPerList = 99;

  GlobalMessagePack() = default;
  GlobalMessagePack(const GlobalMessagePack& other);
  GlobalMessagePack& operator=(const GlobalMessagePack& other);
  GlobalMessagePack(GlobalMessagePack&&) noexcept = default;
  GlobalMessagePack& operator=(GlobalMessagePack&&) noexcept = default;

  // Adds the message to the list of its class; a null message is ignored.
  void AddGlobalMessage(std::shared_ptr<IGlobalMessage> message);
  // Appends the message to the list of `type`, first dropping that list's oldest entry when it already holds
  // MaxMessagesPerList or more. A type without a list does nothing. Throws std::invalid_argument when the message
  // is not of that list's class.
  void AddMessage(std::shared_ptr<IGlobalMessage> message, Enumerators::GlobalMessageType type);
  // Removes the first entry of the message's list that is this very object; an equal-looking copy is not it.
  void RemoveMessage(const IGlobalMessage* message);
  // The message at `index` of the list of `type`; null for a type without a list. Throws std::out_of_range for an
  // index outside the list.
  std::shared_ptr<IGlobalMessage> GetMessageById(int32_t index, Enumerators::GlobalMessageType type) const;
  // A new list of the same message objects of `type`, in list order; empty for a type without a list.
  std::vector<std::shared_ptr<IGlobalMessage>> GetMessagesPack(Enumerators::GlobalMessageType type) const;

  std::vector<std::shared_ptr<ClientMessage>> packOfClientMessages;
  std::vector<std::shared_ptr<VoiceMessage>> packOfVoiceMessages;
  std::vector<std::shared_ptr<TournamentMessage>> packOfTournamentMessages;
  std::vector<std::shared_ptr<ClaimMessage>> packOfClaimMessages;
  std::vector<std::shared_ptr<StockMessage>> packOfStockMessages;

  // Each list is written as a list of its messages, a null entry as "null"; a list read from "null" is an empty
  // list.
  static constexpr auto Fields() {
    return std::tuple{
        Field("packOfClientMessages", &GlobalMessagePack::packOfClientMessages),
        Field("packOfVoiceMessages", &GlobalMessagePack::packOfVoiceMessages),
        Field("packOfTournamentMessages", &GlobalMessagePack::packOfTournamentMessages),
        Field("packOfClaimMessages", &GlobalMessagePack::packOfClaimMessages),
        Field("packOfStockMessages", &GlobalMessagePack::packOfStockMessages),
    };
  }
};

}  // namespace tolvex
