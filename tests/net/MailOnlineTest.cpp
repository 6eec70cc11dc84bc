/*
 * Plays the whole path of a mail account over a real link: one player signs up through the popup,
 * a second player is refused the same address, and another device then logs in with it. The server
 * lives through all three stages, while the game reconnects for the second and is destroyed and
 * started again for the third. The helpers drive the popup by UI paths and then run frames, so
 * that the answers can arrive before anything is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Text.h"
#include "net/MailPopUp.h"
#include "net/OnlineUiFixture.h"
#include "player/Player.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;
using State = tolvex::Enumerators::ApplicationState;
using UIKey = tolvex::Enumerators::UIElementEnum;

// E-mail sign-up on one device and login on another, against the development server over the real link.
class MailOnlineTest : public nettest::OnlineUiTest {
 protected:
  void TearDown() override {
    // The base goes first because the game may be using the second directory until then; removing
    // a directory that was never made is no error.
    OnlineUiTest::TearDown();
    std::filesystem::remove_all(secondDevice);
  }
  void open(bool signUp) {
    auto mail = MM::UIManager().GetUIClass<tolvex::MailPopUp>(UIKey::POPUP_MAIL);
    ASSERT_NE(mail, nullptr);
    signUp ? mail->ShowForSignUp() : mail->ShowForLogin();
    MM::UIManager().ShowPopup(UIKey::POPUP_MAIL);
    frames(0.05);
  }
  void type(const std::string& field, const std::string& value) {
    ASSERT_EQ(engine::UIInput::EnterText("Canvas/mailpopup/" + field, value), engine::UIInputResult::Delivered);
  }
  void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap("Canvas/mailpopup/" + path), engine::UIInputResult::Delivered) << path;
    // Half a second of frames gives the request and the server's answer time to cross the link
    // before the caller checks the result.
    frames(0.5);
  }
  void signUp(const std::string& mail, const std::string& password) {
    open(true);
    for (const char* field : {"InputField_Email", "InputField_ConfirmEmail"}) type(std::string("Panel_SignUp/") + field, mail);
    for (const char* field : {"InputField_Password", "InputField_ConfirmPassword"})
      type(std::string("Panel_SignUp/") + field, password);
    tap("Panel_SignUp/Button_Ok");
  }
  void logIn(const std::string& mail, const std::string& password) {
    open(false);
    type("Panel_Login/InputField_Email", mail);
    type("Panel_Login/InputField_Password", password);
    tap("Panel_Login/Button_Ok");
  }
  static engine::GameObject* at(const std::string& path) {
    return engine::GameObject::Find("Canvas")->FindChild("mailpopup/" + path);
  }
  // A sibling of the fixture's data directory, named with a suffix; the base class must have set
  // dataDirectory by its construction, since this initializer runs right after it.
  std::filesystem::path secondDevice = dataDirectory.string() + "-second";
};

TEST_F(MailOnlineTest, AnAccountSignedUpByMailLogsInOnAnotherDevice) {
  auto& ann = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  const std::string annId = *ann.record.uniqID;
  const std::string bobId = *server->Server().Players().Create("bob", engine::DateTime(2026, 5, 4, 10, 0, 0)).record.uniqID;
  startGame("MainMenu");
  MM::StateManager().ChangeApplicationState(State::STATE_MAIN_MENU);
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(ann.record));
  MM::DataManager().StorageData().uniqID = annId;
  frames(0.5);
  ASSERT_TRUE(net().IsConnected());

  signUp("ann@example.com", "pw-s3cret");
  EXPECT_FALSE(engine::GameObject::Find("Canvas")->FindChild("mailpopup")->ActiveSelf()) << "the server took the address";
  const tolvex::server::StoredPlayer* stored = server->Server().Players().Find(annId);
  EXPECT_EQ(stored->record.mail, "ann@example.com");
  EXPECT_EQ(stored->passwordHash.find("pw-s3cret"), std::string::npos) << "only a hash is kept";
  EXPECT_EQ(MM::PlayerManager().Player()->password, tolvex::server::PlayerStore::PasswordMarker);
  // Saving first puts the new account into the file, so the search below looks at what is really
  // stored on disk.
  server->Server().Players().Save();
  std::stringstream file;
  file << std::ifstream(server->Server().Players().File()).rdbuf();
  EXPECT_EQ(file.str().find("pw-s3cret"), std::string::npos);

  // Another player cannot take the same address: bob asks on a connection of his own, since a connection acts only
  // for the player it logged in as.
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(server->Server().Players().Find(bobId)->record));
  // The player and the stored id change together before the reconnect, so the new connection logs
  // in as bob.
  MM::DataManager().StorageData().uniqID = bobId;
  net().StopClient();
  net().RestartClient();
  frames(0.5);
  ASSERT_TRUE(net().IsConnected());
  signUp("ann@example.com", "other");
  EXPECT_EQ(at("Panel_SignUp/Text_WrongPass")->GetComponent<engine::Text>()->GetText(),
            tolvex::MailPopUp::EmailAlreadyRegistered);
  EXPECT_TRUE(at("Panel_SignUp/Text_WrongPass")->ActiveSelf());

  // A new device with its own data starts in the tutorial and brings the account over by mail.
  client().DestroyInstance();
  // Set between destroying the old game and starting the new one, so the new game loads from the
  // second directory; the server and ann's account carry on.
  engine::DataDirectory::Set(secondDevice.string());
  startGame("Tutorial");
  MM::StateManager().ChangeApplicationState(State::STATE_TUTORIAL);
  frames(1);
  ASSERT_TRUE(net().IsConnected());
  // No id came over from the first device, so only the mail login can bring ann back.
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, "");

  logIn("ann@example.com", "pw-wrong");
  EXPECT_TRUE(at("Panel_Login/Text_WrongEmailOrPass")->ActiveSelf());
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_TUTORIAL);

  // Logging in opens the popup again and retypes both fields, so nothing typed in the refused
  // attempt is reused.
  logIn("ann@example.com", "pw-s3cret");
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "ann");
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, annId);
  EXPECT_TRUE(MM::DataManager().StorageData().isTutorComplete);
}

}  // namespace
