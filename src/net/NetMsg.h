#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SyncData.h"

namespace tolvex {

// The game-server messages: their types, their text ("type▲p1▼p2") and its cipher, and the text of one change
// action ("Name┼p1┬p2").
class NetMsg {
 public:
  using SyncData = tolvex::SyncData;

  // Held in one byte; a message carries the number as decimal text.
  enum class MsgType : std::uint8_t {
    NONE = 0,
    C_GetVersion_S, C_LogInUid_S, C_LogInOldID_S, C_CheckName_S, C_ChangeName_S, C_SetName_S,
    C_PlatformIntegration_S, C_SendSupportEmail_S, C_GenerateLinkCode_S, C_SendCodeForLink_S, C_CheckIsCanPlay_S,
    C_LoginByEmail_S, C_ChangePlayerData_S, C_GetDataOnTournamentEnd_S, C_GetStandings_S, C_GetRank_S,
    C_SetEmailAndPass_S, A_GetNextTournament_S, A_ChangePrize_S, A_DeletePrize_S, A_SetTournamentDuration_S,
    A_GetPlayer_S, A_AddValueToPlayer_S, A_GetClaimedMessages_S, A_SendClaimCode_S, S_SendVersion_C,
    S_LogInResult_C, S_NameChecked_C, S_NameChanged_C, S_SetNameResult_C, S_ChangeDataByIntegration_C,
    S_PlatformIntegrated_C, S_CodeWasGenerated_C, S_SendDataForNewDevice_C, S_SendWrongCode_C, S_CheckIsCanPlay_C,
    S_LogInByEmailResult_C, S_DataWasChanged_C, S_TournamentEnd_C, S_SendDataOnTournamentEnd_C, S_SendStandings_C,
    S_SendRank_C, S_SetEmailAndPassResult_C, S_SendNextTournament_A, S_PrizeWasChanged_A, S_SendPlayer_A,
    S_SendClaimedMessages_A, C_AddNotification_S, C_GetLegends_S, S_SendLegends_C, C_GetMyStocksStandings_S,
    C_GetMyStocksRank_S, S_SendMyStocksStandings_C, S_SendMyStocksRank_C, A_ResetPlayer_S, S_PlayerWasResetted_A,
    C_GetTrillionaires_S, S_SendTrillionaires_C, A_RequestEmails_S, S_EmailsWasSended_A, S_Restart,
    C_GetPowerRanked_S, S_SendPowerRanked_C,
  };
  static constexpr int TypeCount = 64;

  // The name of a type number; empty for a number that names no type (64 to 255).
  static std::string_view TypeName(std::uint8_t type);
  static std::string_view TypeName(MsgType type) { return TypeName(static_cast<std::uint8_t>(type)); }
  // A type text: a decimal number from 0 to 255, or a type name in exact case. None for anything else.
  static std::optional<std::uint8_t> ParseType(std::string_view text);
  // "On_" and the type's name, or its digits when it names no type.
  static std::string HandlerName(std::uint8_t type);

  // The plain message text of a type and its parameters.
  static std::string MessageText(MsgType type, const std::vector<std::string>& params);
  static std::string MessageText(std::uint8_t type, const std::vector<std::string>& params);
  struct Message {
    std::string type;                 // the type text as it came
    std::vector<std::string> params;  // never empty
  };
  // Reads a plain message text; throws std::invalid_argument for a text without "▲".
  static Message ReadText(std::string_view text);

  // A message text and its cipher under the message key.
  struct Package {
    std::string data;
    void Encript();
    // Throws std::invalid_argument when `data` does not decipher.
    void Decript();
  };
  // The enciphered package of a type and its parameters.
  static Package PrepearePackage(MsgType type, const std::vector<std::string>& data);
  // Deciphers and reads a received payload; throws std::invalid_argument when it does not decipher or has no
  // "▲".
  static Message ReadMsg(std::string_view payload);

  // The sync action text of one change action.
  static std::string SyncText(const SyncData& data);
  // Reads a sync action text; throws std::invalid_argument for a text without "┼".
  static SyncData Deparse(std::string_view text);
};

}  // namespace tolvex
