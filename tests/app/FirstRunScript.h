#pragma once

namespace apptest {

// The whole first run offline, as a player types it: the narration (a tap finishes a line, the next
// moves on), the item reveals (the last one skipped), the mock inbox, a bot's name refused, a name
// accepted, and the save-data popup skipped into the home screen; the next start goes straight there.
inline constexpr const char* kFirstRun = R"(wait 8
tap
tap
tap
tap
tap
tap
tap
tap
tap
tap Canvas/tutorialpage/Panel_Page0/Button_OpenItems
wait 1.3
wait 15
tap
tap Canvas/tutorialpage/Panel_Page1/Button_CheckMessages
tap Canvas/tutorialpage/Panel_Page2/ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem/Panel_NewMessage/Button_Open
type Canvas/tutorialpage/Panel_Page3/InputField_EnterName DizzyOtter253
type Canvas/tutorialpage/Panel_Page3/InputField_EnterName "  Trader Joe  "
tap Canvas/tutorialpage/Panel_Page3/Button_Ok
wait 2
tap Canvas/savedatapopup/Panel_Cloud/Button_Skip
wait 8
)";

}  // namespace apptest
