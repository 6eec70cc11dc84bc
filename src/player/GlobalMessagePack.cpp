/*
 * Sorts messages into five lists, one for each message class, behind methods that deal in
 * IGlobalMessage pointers and type values. listTypeOf leads from an object to its type and
 * withList from a type to its list, where a generic lambda does the work of the calling method.
 * Copying a pack clones its messages, whereas the getters share the stored objects, so a change
 * made through a returned pointer shows in the pack.
 */
#include "player/GlobalMessagePack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tolvex {

namespace {

using Enumerators::GlobalMessageType;

// Null entries are copied as null, so every message keeps its index.
template <class M>
std::vector<std::shared_ptr<M>> deepCopy(const std::vector<std::shared_ptr<M>>& list) {
  std::vector<std::shared_ptr<M>> copy;
  copy.reserve(list.size());
  for (const auto& message : list) copy.push_back(message ? std::make_shared<M>(*message) : nullptr);
  return copy;
}

// The list kind of a message by its class, tested in the order client, voice, tournament, claim, stock.
std::optional<GlobalMessageType> listTypeOf(const IGlobalMessage* message) {
  // A dynamic_cast of null yields null, so a null message passes all five tests and has no list.
  // The object's own MessageType() is not consulted.
  if (dynamic_cast<const ClientMessage*>(message)) return GlobalMessageType::CLIENT_MESSAGE;
  if (dynamic_cast<const VoiceMessage*>(message)) return GlobalMessageType::VOICE_MESSAGE;
  if (dynamic_cast<const TournamentMessage*>(message)) return GlobalMessageType::TOURNAMENT_MESSAGE;
  if (dynamic_cast<const ClaimMessage*>(message)) return GlobalMessageType::CLAIM_MESSAGE;
  if (dynamic_cast<const StockMessage*>(message)) return GlobalMessageType::RTSTOCKS_MESSAGE;
  return std::nullopt;
}

// fn(list of `type`), or `none` for a type without a list.
template <class Pack, class Fn, class R>
R withList(Pack& pack, GlobalMessageType type, Fn&& fn, R none) {
  // Pack is deduced as const or not, which lets the const getters and the changing methods share
  // this switch. R comes from `none`, so what fn returns must convert to that type.
  switch (type) {
    case GlobalMessageType::CLIENT_MESSAGE:
      return fn(pack.packOfClientMessages);
    case GlobalMessageType::VOICE_MESSAGE:
      return fn(pack.packOfVoiceMessages);
    case GlobalMessageType::TOURNAMENT_MESSAGE:
      return fn(pack.packOfTournamentMessages);
    case GlobalMessageType::CLAIM_MESSAGE:
      return fn(pack.packOfClaimMessages);
    case GlobalMessageType::RTSTOCKS_MESSAGE:
      return fn(pack.packOfStockMessages);
    default:
      return none;
  }
}

}  // namespace

GlobalMessagePack::GlobalMessagePack(const GlobalMessagePack& other)
    : packOfClientMessages(deepCopy(other.packOfClientMessages)),
      packOfVoiceMessages(deepCopy(other.packOfVoiceMessages)),
      packOfTournamentMessages(deepCopy(other.packOfTournamentMessages)),
      packOfClaimMessages(deepCopy(other.packOfClaimMessages)),
      packOfStockMessages(deepCopy(other.packOfStockMessages)) {}

GlobalMessagePack& GlobalMessagePack::operator=(const GlobalMessagePack& other) {
  // The whole copy is built before this pack is touched, so an exception while cloning leaves the
  // old content in place.
  if (this != &other) *this = GlobalMessagePack(other);
  return *this;
}

void GlobalMessagePack::AddGlobalMessage(std::shared_ptr<IGlobalMessage> message) {
  // Null and classes without a list are ignored without an error, unlike a class mismatch in
  // AddMessage, which throws.
  if (const auto type = listTypeOf(message.get())) AddMessage(std::move(message), *type);
}

void GlobalMessagePack::AddMessage(std::shared_ptr<IGlobalMessage> message, GlobalMessageType type) {
  withList(
      *this, type,
      [&]<class M>(std::vector<std::shared_ptr<M>>& list) {
        // The cast is checked before anything is dropped, so a null or mismatched message throws
        // and leaves the list as it was. A type without a list never gets here, and the message is
        // then ignored.
        auto typed = std::dynamic_pointer_cast<M>(message);
        if (!typed)
          throw std::invalid_argument("a message of another class cannot join the list of type " +
                                      std::to_string(static_cast<int32_t>(type)));
        // The list makes room by dropping its oldest entry: one per added message, also when it arrived longer.
        if (list.size() >= MaxMessagesPerList) list.erase(list.begin());
        // Once the list is full, each addition moves the remaining messages down by one: what was
        // at index 5 is then at index 4, so an index should not be kept across additions.
        list.push_back(std::move(typed));
        return true;
      },
      false);
}

void GlobalMessagePack::RemoveMessage(const IGlobalMessage* message) {
  const auto type = listTypeOf(message);
  if (!type) return;
  withList(
      *this, *type,
      [&](auto& list) {
        const auto same =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == message; });
        // Entries are compared by address, so a message with equal content stays. If the list held
        // the last owner, the caller's raw pointer dangles after this.
        if (same != list.end()) list.erase(same);
        return true;
      },
      false);
}

std::shared_ptr<IGlobalMessage> GlobalMessagePack::GetMessageById(int32_t index, GlobalMessageType type) const {
  return withList(
      *this, type,
      [&](const auto& list) -> std::shared_ptr<IGlobalMessage> {
        // With 3 entries the indexes 0 to 2 are valid and 3 throws. A type without a list does not
        // throw but gives null, whatever the index.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
          throw std::out_of_range("no message at index " + std::to_string(index) + " of the " +
                                  std::to_string(list.size()) + " of type " +
                                  std::to_string(static_cast<int32_t>(type)));
        return list[static_cast<std::size_t>(index)];
      },
      std::shared_ptr<IGlobalMessage>());
}

std::vector<std::shared_ptr<IGlobalMessage>> GlobalMessagePack::GetMessagesPack(GlobalMessageType type) const {
  // The result is a new vector, so later additions and removals in the pack do not alter it and a
  // caller may remove messages while going through it.
  return withList(
      *this, type,
      [](const auto& list) { return std::vector<std::shared_ptr<IGlobalMessage>>(list.begin(), list.end()); },
      std::vector<std::shared_ptr<IGlobalMessage>>());
}

}  // namespace tolvex
