#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "core/IMessageViews.h"
#include "core/IServerTimeListener.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/SettingsStore.h"
#include "player/PlayerManagerFixture.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/SelectAccountPopUp.h"
#include "wheel/TradeWheelManager.h"
#include "wheel/TradeWheelPage.h"

namespace wheeltest {

using Calls = std::vector<std::string>;
using Key = tolvex::Enumerators::UIElementEnum;

// `money` staked on the company drawn at `rank` (0: the likeliest); the first slot that company holds.
inline int32_t stakeOn(std::size_t rank, int64_t money) {
  auto& wheel = dynamic_cast<tolvex::TradeWheelManager&>(tolvex::MM::TradeWheelManager());
  wheel.NumInvestment(static_cast<int32_t>(rank));
  wheel.RemoveClientMoney(money);
  const auto& slots = *wheel.WheelCompanys();
  return static_cast<int32_t>(std::find(slots.begin(), slots.end(), wheel.LogoCompany()[rank].companyName) -
                              slots.begin());
}

// The pages and popups the wheel service talks to, each writing what it was asked into one shared list.
class FakeWheelPage : public tolvex::TradeWheelPage {
 public:
  explicit FakeWheelPage(Calls& calls) : calls(calls), panel(calls) {}
  void SetCompanys(bool, bool) override { calls.push_back("page.SetCompanys"); }
  void ShowInvestment() override { calls.push_back("page.ShowInvestment"); }
  void ResetGoldie() override { calls.push_back("page.ResetGoldie"); }
  void Reset() override { calls.push_back("page.Reset"); }
  void SetBonuses() override { calls.push_back("page.SetBonuses"); }
  void ShowWin() override { calls.push_back("page.ShowWin"); }
  void SetContestCash() override { calls.push_back("page.SetContestCash"); }
  WheelContestPanelPanel& ContestPanel() override { return panel; }
  void ServerTimeUpdate(engine::DateTime) override { calls.push_back("tick.PAGE_TRADE_WHEEL"); }

  struct Panel : WheelContestPanelPanel {
    explicit Panel(Calls& calls) : calls(calls) {}
    void SetSpin() override { calls.push_back("page.SetSpin"); }
    Calls& calls;
  };
  Calls& calls;
  Panel panel;
};

class FakeMessagePopUp : public tolvex::ClientMessagePopUp {
 public:
  explicit FakeMessagePopUp(Calls& calls) : calls(calls) {}
  void OpenBlock(bool flag) override { calls.push_back(std::string("message.OpenBlock(") + (flag ? "1)" : "0)")); }
  void CheckClose() override { calls.push_back("message.CheckClose"); }
  void SetAccountClosed() override { calls.push_back("message.SetAccountClosed"); }
  void ServerTimeUpdate(engine::DateTime) override { calls.push_back("tick.POPUP_CLIENT_MESSAGE"); }
  Calls& calls;
};

class FakeChooser : public tolvex::SelectAccountPopUp {
 public:
  explicit FakeChooser(Calls& calls) : calls(calls) {}
  void CheckClients() override { calls.push_back("chooser.CheckClients"); }
  void ResetButtons() override { calls.push_back("chooser.ResetButtons"); }
  void ServerTimeUpdate(engine::DateTime) override { calls.push_back("tick.POPUP_SELECT_ACCOUNT"); }
  Calls& calls;
};

// A page of another part: the home page, the inbox, or one that only shows countdowns.
class FakeView : public tolvex::UIElement,
                 public tolvex::IServerTimeListener,
                 public tolvex::IMessageCountView,
                 public tolvex::IInboxView {
 public:
  FakeView(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void Init() override {}
  void Update() override {}
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}
  void ServerTimeUpdate(engine::DateTime) override { calls.push_back("tick." + name); }
  void CheckCountMessages() override { calls.push_back(name + ".CheckCountMessages"); }
  void CheckMessages() override { calls.push_back(name + ".CheckMessages"); }
  void CheckRedMessages() override { calls.push_back(name + ".CheckRedMessages"); }
  void ResetButtons() override { calls.push_back(name + ".ResetButtons"); }
  Calls& calls;
  std::string name;
};

// The current state's UI set as the wheel service sees it: the elements a test puts in, and the popups shown.
class FakeUI : public tolvex::IUIManager {
 public:
  void DisposeUI() override {}
  std::shared_ptr<tolvex::UIElement> ShowPage(Key key) override { return GetElement(key); }
  std::shared_ptr<tolvex::UIElement> ShowPopup(Key key) override {
    shown.push_back(key);
    return GetElement(key);
  }
  void HidePage(Key) override {}
  void HidePopup(Key) override {}
  void DestroyPage(engine::GameObject*, Key) override {}
  void HideElements() override {}
  std::shared_ptr<tolvex::UIElement> GetElement(Key key) const override {
    const auto it = elements.find(key);
    return it == elements.end() ? nullptr : it->second;
  }

  std::map<Key, std::shared_ptr<tolvex::UIElement>> elements;
  std::vector<Key> shown;
};

// The services offline or with the recording network, the wheel service talking to the fake UI set, and a
// settings store of the test's own.
class WheelTest : public playertest::PlayerManagerTest {
 protected:
  void SetUp() override {
    PlayerManagerTest::SetUp();
    settingsPath = dataDirectory.string() + ".settings";
    std::filesystem::remove(settingsPath);
    settings = std::make_unique<engine::SettingsStore>(settingsPath);
    engine::SettingsStore::SetInstance(settings.get());
  }
  void TearDown() override {
    PlayerManagerTest::TearDown();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    std::filesystem::remove(settingsPath);
  }

  // Starts the game; with a server, installs a delivered record and lets the device play.
  void startWheel(bool useServer, uint32_t seed = 7) {
    start(useServer);
    tolvex::MM::DataManager().Random().seed(seed);
    wheel().SetUIManager(&ui);
    if (useServer) {
      tolvex::MM::NetworkManager().IsCanPlay(true);
      tolvex::MM::TimerManager().ServerTime(kNow);
      manager().SetPlayer(block());
    }
  }

  static tolvex::TradeWheelManager& wheel() {
    return dynamic_cast<tolvex::TradeWheelManager&>(tolvex::MM::TradeWheelManager());
  }
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static engine::DateTime now() { return tolvex::MM::TimerManager().ServerTime(); }

  // The state as the state service records it; no scene loads while its load flag is off.
  static void enter(tolvex::Enumerators::ApplicationState state) {
    tolvex::MM::StateManager().ChangeApplicationState(state);
  }
  // Every element the wheel service calls, in the current set.
  void fillUI() {
    using enum tolvex::Enumerators::UIElementEnum;
    ui.elements[PAGE_TRADE_WHEEL] = std::make_shared<FakeWheelPage>(calls);
    ui.elements[POPUP_CLIENT_MESSAGE] = std::make_shared<FakeMessagePopUp>(calls);
    ui.elements[POPUP_SELECT_ACCOUNT] = std::make_shared<FakeChooser>(calls);
    ui.elements[PAGE_MAIN_MENU] = std::make_shared<FakeView>(calls, "home");
    ui.elements[PAGE_MESSAGES] = std::make_shared<FakeView>(calls, "inbox");
    ui.elements[POPUP_TRADE_STOCKS] = std::make_shared<FakeView>(calls, "POPUP_TRADE_STOCKS");
    ui.elements[POPUP_CONTEST_RESULT] = std::make_shared<FakeView>(calls, "POPUP_CONTEST_RESULT");
  }
  std::shared_ptr<FakeMessagePopUp> messagePopUp() {
    return std::dynamic_pointer_cast<FakeMessagePopUp>(ui.elements[Key::POPUP_CLIENT_MESSAGE]);
  }

  // The action names queued for the server since the last call, and the queue emptied.
  std::vector<std::string> sent() {
    std::vector<std::string> names;
    for (const auto& data : network.queued) names.push_back(data.actionToInvoke);
    network.queued.clear();
    return names;
  }
  // The parameters of the only queued action of that name.
  std::vector<std::string> paramsOf(const std::string& action) const {
    for (const auto& data : network.queued)
      if (data.actionToInvoke == action) return data.actionParams.value_or(std::vector<std::string>{});
    ADD_FAILURE() << "no " << action << " queued";
    return {};
  }
  // The server's echo of every queued action, in order, and the queue emptied.
  void echoAll() {
    const auto queued = network.queued;
    network.queued.clear();
    for (const auto& data : queued) manager().PlayerDataWasSync(data);
  }
  // One game-clock second with a server: the clock steps from the time last set.
  void serverSecond() { clockSecond(); }

  FakeUI ui;
  Calls calls;
  std::string settingsPath;
  std::unique_ptr<engine::SettingsStore> settings;
};

}  // namespace wheeltest
