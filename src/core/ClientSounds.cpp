/*
 * Holds a fixed table of voice line ranges and expands one client's row into six lists when the
 * object is built. After that the table is no longer consulted: each getter passes its own list to
 * VoiceLines::Draw. The lists are public, so a change made to one affects the later draws from it.
 */
#include "core/ClientSounds.h"

#include <array>
#include <utility>

#include "core/VoiceLines.h"

namespace tolvex {

using enum Enumerators::SFXCode;
using Enumerators::SFXCode;

namespace {

// The first and last line of one client and kind.
using Lines = std::pair<SFXCode, SFXCode>;
// One client's kinds: Email, VoiceMail, Large_Net_Gain, Large_Net_Loss, Med_Net_Gain, Med_Net_Loss.
using ClientLines = std::array<Lines, 6>;

// The row index is the client number and the column index is the kind, so reordering either
// silently gives a client the wrong lines. Only the two ends of a range are stored, and ranges
// differ in length: large gains run from 0 to 14 for Lyle but from 0 to 5 for DrBarry. A line
// added at the end of a range needs its last entry moved here.
constexpr std::array<ClientLines, 5> clientLines = {{
    {{{Bob_Email_0, Bob_Email_4},
      {Bob_VoiceMail_0, Bob_VoiceMail_5},
      {Bob_Large_Net_Gain_0, Bob_Large_Net_Gain_10},
      {Bob_Large_Net_Loss_0, Bob_Large_Net_Loss_11},
      {Bob_Med_Net_Gain_0, Bob_Med_Net_Gain_9},
      {Bob_Med_Net_Loss_0, Bob_Med_Net_Loss_9}}},
    {{{Margaret_Email_0, Margaret_Email_4},
      {Margaret_VoiceMail_0, Margaret_VoiceMail_4},
      {Margaret_Large_Net_Gain_0, Margaret_Large_Net_Gain_10},
      {Margaret_Large_Net_Loss_0, Margaret_Large_Net_Loss_13},
      {Margaret_Med_Net_Gain_0, Margaret_Med_Net_Gain_9},
      {Margaret_Med_Net_Loss_0, Margaret_Med_Net_Loss_9}}},
    {{{Dave_Email_0, Dave_Email_5},
      {Dave_VoiceMail_0, Dave_VoiceMail_4},
      {Dave_Large_Net_Gain_0, Dave_Large_Net_Gain_11},
      {Dave_Large_Net_Loss_0, Dave_Large_Net_Loss_9},
      {Dave_Med_Net_Gain_0, Dave_Med_Net_Gain_11},
      {Dave_Med_Net_Loss_0, Dave_Med_Net_Loss_8}}},
    {{{DrBarry_Email_0, DrBarry_Email_3},
      {DrBarry_VoiceMail_0, DrBarry_VoiceMail_3},
      {DrBarry_Large_Net_Gain_0, DrBarry_Large_Net_Gain_5},
      {DrBarry_Large_Net_Loss_0, DrBarry_Large_Net_Loss_9},
      {DrBarry_Med_Net_Gain_0, DrBarry_Med_Net_Gain_4},
      {DrBarry_Med_Net_Loss_0, DrBarry_Med_Net_Loss_9}}},
    {{{Lyle_Email_0, Lyle_Email_5},
      {Lyle_VoiceMail_0, Lyle_VoiceMail_6},
      {Lyle_Large_Net_Gain_0, Lyle_Large_Net_Gain_14},
      {Lyle_Large_Net_Loss_0, Lyle_Large_Net_Loss_10},
      {Lyle_Med_Net_Gain_0, Lyle_Med_Net_Gain_9},
      {Lyle_Med_Net_Loss_0, Lyle_Med_Net_Loss_10}}},
}};

}  // namespace

ClientSounds::ClientSounds(int clientNum) {
  // Tested while still signed, since a negative number cast to size_t would become a huge index.
  if (clientNum < 0 || clientNum >= static_cast<int>(clientLines.size())) return;
  const ClientLines& lines = clientLines[static_cast<std::size_t>(clientNum)];
  // The order must match the columns of the table, because the loop pairs the two by index alone.
  // For client 3 and kind 2, the range DrBarry_Large_Net_Gain_0 to DrBarry_Large_Net_Gain_5 goes
  // to largeNetGainSounds.
  std::vector<SFXCode>* lists[] = {&emailSounds,        &voiceEmailSounds, &largeNetGainSounds,
                                   &largeNetLossSounds, &medNetGainSounds, &medNetLossSounds};
  for (std::size_t kind = 0; kind < lines.size(); ++kind)
    *lists[kind] = VoiceLines::Range(lines[kind].first, lines[kind].second);
}

// Two calls may return different lines, so a caller that needs the same line again must keep the
// result.
SFXCode ClientSounds::emailSound() const { return VoiceLines::Draw(emailSounds); }
SFXCode ClientSounds::voiceEmailSound() const { return VoiceLines::Draw(voiceEmailSounds); }
SFXCode ClientSounds::largeNetGainSound() const { return VoiceLines::Draw(largeNetGainSounds); }
SFXCode ClientSounds::largeNetLossSound() const { return VoiceLines::Draw(largeNetLossSounds); }
SFXCode ClientSounds::medNetGainSound() const { return VoiceLines::Draw(medNetGainSounds); }
SFXCode ClientSounds::medNetLossSound() const { return VoiceLines::Draw(medNetLossSounds); }

}  // namespace tolvex
