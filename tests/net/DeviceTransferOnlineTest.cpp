#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "engine/DataDirectory.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/CodePopUp.h"
#include "net/OnlineUiFixture.h"
#include "platform/SdkScript.h"
#include "player/Player.h"

namespace {

using tolvex::MM;
using UIKey = tolvex::Enumerators::UIElementEnum;
using State = tolvex::Enumerators::ApplicationState;

const std::string kLinkCode = "Canvas/retrievedatapopup/Panel_Cloud/Panel_Buttons/Button_LinkCode";
const std::string kGamesAccount = "Canvas/retrievedatapopup/Panel_Cloud/Panel_Buttons/Button_GC_GPGacc";
const std::string kCode = "Canvas/codepopup/";

// The device transfer against the development server on loopback: the old device shows the server's code, then a
// second install with a data directory of its own types it and becomes the same player.
class DeviceTransferOnlineTest : public nettest::OnlineUiTest {
 protected:
  void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap(path), engine::UIInputResult::Delivered) << path;
    frames(0.1);
  }
  void type(const std::string& code) {
    ASSERT_EQ(engine::UIInput::EnterText(kCode + "Panel_New/InputField_Code", code), engine::UIInputResult::Delivered);
    frames(0.1);
  }
  static std::string text(const std::string& path) {
    return engine::FindObjectByPath(path)->GetComponent<engine::Text>()->GetText();
  }
  static std::string fieldText() {
    return engine::FindObjectByPath(kCode + "Panel_New/InputField_Code")->GetComponent<engine::InputField>()->GetText();
  }
  // Another install: a data directory of its own and a connection of its own.
  void moveToAnotherDevice() {
    client().DestroyInstance();
    engine::DataDirectory::Set((dataDirectory / ("device-" + std::to_string(++_devices))).string());
  }
  // A game in `state`, its link up; `player` is the account this device holds, if any.
  void launch(const std::string& scene, State state, const tolvex::Player* player = nullptr) {
    startGame(scene);
    if (player != nullptr) {
      MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(*player));
      MM::DataManager().StorageData().uniqID = *player->uniqID;
      net().RunNetworking();
    }
    MM::StateManager().Load(false);
    MM::StateManager().ChangeApplicationState(state);
    frames(1.0);
    ASSERT_TRUE(net().IsConnected());
  }

 private:
  int _devices = 0;
};

TEST_F(DeviceTransferOnlineTest, TheNewDeviceTypesTheOldDevicesCodeAndBecomesTheSamePlayer) {
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  const std::string id = *stored.record.uniqID;
  launch("MainMenu", State::STATE_MAIN_MENU, &stored.record);
  ASSERT_EQ(MM::PlayerManager().Player()->uniqID, id);
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kLinkCode);
  tap("Canvas/newolddevicepopup/Button_OldDevice");
  const std::string code = text(kCode + "Panel_Old/Image_TextBack/Text_Code");
  ASSERT_EQ(code.size(), tolvex::CodePopUp::CodeLength) << code;
  EXPECT_EQ(text(kCode + "Panel_Old/Text_Timer"), "90");
  // No account on the new device yet, so it starts in the tutorial.
  moveToAnotherDevice();
  launch("Tutorial", State::STATE_TUTORIAL);
  ASSERT_EQ(MM::DataManager().StorageData().uniqID, "");
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kLinkCode);
  std::string wrong = code;
  wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
  for (int attempt = 0; attempt < 5; ++attempt) {
    type(wrong);
    tap(kCode + "Panel_New/Button_Done");
    EXPECT_EQ(fieldText(), "You entered wrong code");
  }
  type(code);
  tap(kCode + "Panel_New/Button_Done");
  EXPECT_EQ(fieldText(), "You entered wrong code") << "a connection that guessed five times guesses no more";
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_TUTORIAL);

  moveToAnotherDevice();
  launch("Tutorial", State::STATE_TUTORIAL);
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kLinkCode);
  type(code);
  tap(kCode + "Panel_New/Button_Done");
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU);
  EXPECT_EQ(MM::PlayerManager().Player()->uniqID, id);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "ann");
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, id);
  EXPECT_TRUE(MM::DataManager().StorageData().isTutorComplete);

  // The code moved the player once.
  MM::StateManager().ChangeApplicationState(State::STATE_TUTORIAL);
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kLinkCode);
  type(code);
  tap(kCode + "Panel_New/Button_Done");
  EXPECT_EQ(fieldText(), "You entered wrong code");
}

// The games account linked in the main menu is kept by the server, and signing in with it on a new install
// restores that player.
TEST_F(DeviceTransferOnlineTest, AGamesAccountLinkedInTheMenuRestoresThePlayerOnAnotherDevice) {
  engine::SdkScript& script = engine::SdkScript::Current();
  script.games = engine::SdkScript::SignIn::User;
  script.gamesUserName = "Ann";
  script.gamesUserId = "G-7";
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  const std::string id = *stored.record.uniqID;
  launch("MainMenu", State::STATE_MAIN_MENU, &stored.record);
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kGamesAccount);
  frames(0.5);
  EXPECT_EQ(server->Server().Players().Find(id)->record.androidID, "G-7");
  EXPECT_EQ(MM::PlayerManager().Player()->androidID, "G-7");

  moveToAnotherDevice();
  launch("Tutorial", State::STATE_TUTORIAL);
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kGamesAccount);
  frames(0.5);
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU);
  EXPECT_EQ(MM::PlayerManager().Player()->uniqID, id);
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, id);
}

}  // namespace
