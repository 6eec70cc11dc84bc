/*
 * Turns game-server messages into text and back, and puts the text under the message key. An
 * outgoing message is joined by MessageText and enciphered in PrepearePackage; a received payload
 * takes the opposite way through ReadMsg, which deciphers it and splits it with ReadText. SyncText
 * and Deparse do the same joining and splitting for one change action, with their own pair of
 * separators and no cipher. Separators are not escaped, so a value has to be free of them to read
 * back as it was written.
 */
#include "net/NetMsg.h"

#include <charconv>
#include <stdexcept>

#include "core/GameSettings.h"
#include "core/TextSeparators.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

// The index is the number sent in a message, so the order has to match MsgType entry for entry. A
// new type goes at the end of both, with TypeCount raised.
constexpr std::string_view kNames[NetMsg::TypeCount] = {
    "NONE", "C_GetVersion_S", "C_LogInUid_S", "C_LogInOldID_S", "C_CheckName_S", "C_ChangeName_S", "C_SetName_S",
    "C_PlatformIntegration_S", "C_SendSupportEmail_S", "C_GenerateLinkCode_S", "C_SendCodeForLink_S",
    "C_CheckIsCanPlay_S", "C_LoginByEmail_S", "C_ChangePlayerData_S", "C_GetDataOnTournamentEnd_S",
    "C_GetStandings_S", "C_GetRank_S", "C_SetEmailAndPass_S", "A_GetNextTournament_S", "A_ChangePrize_S",
    "A_DeletePrize_S", "A_SetTournamentDuration_S", "A_GetPlayer_S", "A_AddValueToPlayer_S",
    "A_GetClaimedMessages_S", "A_SendClaimCode_S", "S_SendVersion_C", "S_LogInResult_C", "S_NameChecked_C",
    "S_NameChanged_C", "S_SetNameResult_C", "S_ChangeDataByIntegration_C", "S_PlatformIntegrated_C",
    "S_CodeWasGenerated_C", "S_SendDataForNewDevice_C", "S_SendWrongCode_C", "S_CheckIsCanPlay_C",
    "S_LogInByEmailResult_C", "S_DataWasChanged_C", "S_TournamentEnd_C", "S_SendDataOnTournamentEnd_C",
    "S_SendStandings_C", "S_SendRank_C", "S_SetEmailAndPassResult_C", "S_SendNextTournament_A",
    "S_PrizeWasChanged_A", "S_SendPlayer_A", "S_SendClaimedMessages_A", "C_AddNotification_S", "C_GetLegends_S",
    "S_SendLegends_C", "C_GetMyStocksStandings_S", "C_GetMyStocksRank_S", "S_SendMyStocksStandings_C",
    "S_SendMyStocksRank_C", "A_ResetPlayer_S", "S_PlayerWasResetted_A", "C_GetTrillionaires_S",
    "S_SendTrillionaires_C", "A_RequestEmails_S", "S_EmailsWasSended_A", "S_Restart", "C_GetPowerRanked_S",
    "S_SendPowerRanked_C",
};

const std::string_view kTypeEnd = kMessageSeparators[0];
const std::string_view kParamSeparator = kMessageSeparators[1];
const std::string_view kActionEnd = kMessageSeparators[2];
const std::string_view kActionParamSeparator = kMessageSeparators[3];

// Yields at least one piece, an empty one for an empty text, and keeps empty pieces between
// neighbouring separators. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// The end mark is written even when there are no items, because both readers refuse a text without
// it.
std::string join(std::string head, std::string_view end, const std::vector<std::string>& items,
                 std::string_view separator) {
  head.append(end);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) head.append(separator);
    head.append(items[i]);
  }
  return head;
}

}  // namespace

std::string_view NetMsg::TypeName(std::uint8_t type) { return type < TypeCount ? kNames[type] : std::string_view(); }

std::optional<std::uint8_t> NetMsg::ParseType(std::string_view text) {
  // A text of digits alone is settled here and is not looked up among the names: "007" gives 7,
  // "300" gives nothing. Numbers from 64 to 255 are accepted although they name no type.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
  }
  for (int i = 0; i < TypeCount; ++i)
    if (kNames[i] == text) return static_cast<std::uint8_t>(i);
  return std::nullopt;
}

std::string NetMsg::HandlerName(std::uint8_t type) {
  const std::string_view name = TypeName(type);
  return "On_" + (name.empty() ? std::to_string(type) : std::string(name));
}

std::string NetMsg::MessageText(MsgType type, const std::vector<std::string>& params) {
  return MessageText(static_cast<std::uint8_t>(type), params);
}

std::string NetMsg::MessageText(std::uint8_t type, const std::vector<std::string>& params) {
  return join(std::to_string(type), kTypeEnd, params, kParamSeparator);
}

NetMsg::Message NetMsg::ReadText(std::string_view text) {
  const auto pieces = split(text, kTypeEnd);
  if (pieces.size() < 2) throw std::invalid_argument("a message text without its type mark");
  Message message;
  message.type = std::string(pieces[0]);
  // Splitting an empty rest still gives one piece, so "5▲" reads as one empty parameter. This is
  // what keeps `params` from being empty.
  for (std::string_view param : split(pieces[1], kParamSeparator)) message.params.emplace_back(param);
  return message;
}

void NetMsg::Package::Encript() { data = Utilites::Encrypt(data, GameSettings::Current().messageKey); }

void NetMsg::Package::Decript() {
  std::optional<std::string> plain;
  try {
    plain = Utilites::Decrypt(data, GameSettings::Current().messageKey);
  } catch (const std::invalid_argument&) {
    // Not even Base64: no cipher text at all.
  }
  // Both ways of failing, an empty result and the Base64 exception caught above, end in this one
  // exception. `data` is assigned only afterwards, so a failed call leaves it unchanged.
  if (!plain) throw std::invalid_argument("a payload that does not decipher");
  data = std::move(*plain);
}

NetMsg::Package NetMsg::PrepearePackage(MsgType type, const std::vector<std::string>& data) {
  Package package{MessageText(type, data)};
  package.Encript();
  return package;
}

NetMsg::Message NetMsg::ReadMsg(std::string_view payload) {
  Package package{std::string(payload)};
  package.Decript();
  return ReadText(package.data);
}

std::string NetMsg::SyncText(const SyncData& data) {
  static const std::vector<std::string> kNone;
  // Absent parameters and an empty list give the same text, the name followed by its mark.
  return join(data.actionToInvoke, kActionEnd, data.actionParams.value_or(kNone), kActionParamSeparator);
}

NetMsg::SyncData NetMsg::Deparse(std::string_view text) {
  const auto pieces = split(text, kActionEnd);
  if (pieces.size() < 2) throw std::invalid_argument("a change action text without its name mark");
  SyncData data;
  data.actionToInvoke = std::string(pieces[0]);
  // Unlike ReadText, an empty rest means no parameters here: "Name┼" leaves actionParams unset
  // instead of holding one empty string.
  if (!pieces[1].empty()) {
    data.actionParams.emplace();
    for (std::string_view param : split(pieces[1], kActionParamSeparator)) data.actionParams->emplace_back(param);
  }
  return data;
}

}  // namespace tolvex
