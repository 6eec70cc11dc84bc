/*
 * Checks how the UI service shows, hides, updates and disposes of pages and popups registered
 * under keys. Recorder elements write each call into one shared trace, so a test can compare the
 * exact order of calls across elements, and the list of shown elements is checked beside it. Most
 * of the tests turn on two list rules: an element is appended once its Show has returned, and
 * Update walks the list from the end while callbacks may change it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/UIManager.h"
#include "core/UIObjectMissing.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using tolvex::UIElement;
using tolvex::Enumerators::UIElementEnum;
using enum tolvex::Enumerators::UIElementEnum;

// A page or popup that writes every call into a shared trace and runs an optional action in it.
class Recorder : public UIElement {
 public:
  // The trace is held by reference and must outlive the element.
  Recorder(std::string name, std::vector<std::string>& trace) : name(std::move(name)), _trace(trace) {}

  void Init() override { call("Init", onInit); }
  void Update() override { call("Update", onUpdate); }
  void Show() override { call("Show", onShow); }
  void Hide() override { call("Hide", onHide); }
  void Dispose() override { call("Dispose", nullptr); }

  std::string name;
  std::function<void()> onInit, onUpdate, onShow, onHide;

 private:
  // A copy runs, so an action may replace itself.
  void call(const char* what, std::function<void()> action) {
    // The entry is written before the action runs, so calls made inside an action appear after the
    // call that caused them, and a throwing Init still leaves its mark.
    _trace.push_back(name + ":" + what);
    if (action) action();
  }
  std::vector<std::string>& _trace;
};

// Gives the lookup test a second class, to tell an exact match from a match through the base.
class OtherRecorder : public Recorder {
  using Recorder::Recorder;
};

// The UI service with a set filled by the test.
class TestUIManager : public tolvex::UIManager {
 public:
  using UIElementControllerBase::Register;
};

class UIManagerTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    loadScene("UI", "objects:\n  - name: Canvas\n    children:\n      - name: SomePage\n      - name: TopBar\n");
  }

  std::shared_ptr<Recorder> add(UIElementEnum key, const std::string& name) {
    auto element = std::make_shared<Recorder>(name, trace);
    ui.Register(key, element);
    return element;
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    // The cast is valid because these tests register nothing but Recorders and classes derived
    // from it.
    for (const auto& element : ui.ShownElements()) names.push_back(static_cast<const Recorder&>(*element).name);
    return names;
  }
  // Returns the trace and empties it, so the next comparison covers only the calls made since.
  std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }

  // Declared before ui so that it is destroyed after it, since the registered elements refer to
  // it.
  std::vector<std::string> trace;
  TestUIManager ui;
};

TEST_F(UIManagerTest, ShowingAShownPopupShowsItAgainInItsOldPlaceAndHidingAHiddenOneHidesItAgain) {
  auto page = add(PAGE_MAIN_MENU, "page");
  add(POPUP_MAIN, "bar");
  add(POPUP_STORE, "store");

  EXPECT_EQ(ui.ShowPage(PAGE_MAIN_MENU), page);
  ui.ShowPopup(POPUP_MAIN);
  ui.ShowPopup(POPUP_STORE);
  // The bar is already listed, so Show runs on it again but its place before the store does not
  // change.
  ui.ShowPopup(POPUP_MAIN);
  EXPECT_THAT(takeTrace(), ElementsAre("page:Show", "bar:Show", "store:Show", "bar:Show"));
  EXPECT_THAT(shown(), ElementsAre("page", "bar", "store"));

  ui.HidePopup(POPUP_STORE);
  ui.HidePopup(POPUP_STORE);
  EXPECT_THAT(takeTrace(), ElementsAre("store:Hide", "store:Hide"));
  EXPECT_THAT(shown(), ElementsAre("page", "bar"));

  // Keys outside the set, and NONE, change nothing.
  EXPECT_EQ(ui.ShowPopup(POPUP_WAIT), nullptr);
  EXPECT_EQ(ui.ShowPopup(NONE), nullptr);
  ui.HidePopup(POPUP_WAIT);
  ui.HidePopup(NONE);
  ui.HidePage(PAGE_LEGENDS);
  EXPECT_EQ(ui.GetUIClass<Recorder>(POPUP_WAIT), nullptr);
  EXPECT_THAT(takeTrace(), IsEmpty());
  EXPECT_THAT(shown(), ElementsAre("page", "bar"));

  // A page the set lacks still hides everything, earliest shown first.
  EXPECT_EQ(ui.ShowPage(PAGE_LEGENDS), nullptr);
  EXPECT_THAT(takeTrace(), ElementsAre("page:Hide", "bar:Hide"));
  EXPECT_THAT(shown(), IsEmpty());

  // The form with data shows and lists the same way.
  EXPECT_EQ(ui.ShowElement(PAGE_MAIN_MENU, std::any(42)), page);
  EXPECT_EQ(ui.ShowElement(POPUP_WAIT, std::any()), nullptr);
  EXPECT_THAT(takeTrace(), ElementsAre("page:Show"));
  EXPECT_THAT(shown(), ElementsAre("page"));
}

TEST_F(UIManagerTest, AnElementIsListedAfterItsShowReturnsAndTheWalkRunsFromTheLastListed) {
  auto page = add(PAGE_MAIN_MENU, "page");
  add(POPUP_NEXT_SEASON, "notice");
  add(POPUP_MAIN, "bar");
  // The notice is shown from inside the page's own Show. It is listed first because the page joins
  // the list only after that call returns, and the backward walk therefore updates it last.
  page->onShow = [this] { ui.ShowPopup(POPUP_NEXT_SEASON); };

  ui.ShowPage(PAGE_MAIN_MENU);
  ui.ShowPopup(POPUP_MAIN);
  EXPECT_THAT(shown(), ElementsAre("notice", "page", "bar"));
  takeTrace();
  ui.Update();
  EXPECT_THAT(takeTrace(), ElementsAre("bar:Update", "page:Update", "notice:Update"));
}

TEST_F(UIManagerTest, TheWalkReReadsTheShownListBeforeEveryStep) {
  auto page = add(PAGE_MAIN_MENU, "page");
  auto bar = add(POPUP_MAIN, "bar");
  auto hint = add(POPUP_TUTOR, "hint");
  add(POPUP_WAIT, "wait");
  ui.ShowPage(PAGE_MAIN_MENU);
  ui.ShowPopup(POPUP_MAIN);
  ui.ShowPopup(POPUP_TUTOR);

  // A popup that closes itself is taken off and the others are still updated once.
  bar->onUpdate = [this] { ui.HidePopup(POPUP_MAIN); };
  takeTrace();
  ui.Update();
  EXPECT_THAT(takeTrace(), ElementsAre("hint:Update", "bar:Update", "bar:Hide", "page:Update"));
  EXPECT_THAT(shown(), ElementsAre("page", "hint"));

  // One shown during the walk waits for the next frame.
  hint->onUpdate = [this, &hint] {
    ui.ShowPopup(POPUP_WAIT);
    // Clearing the action keeps the next Update from showing the wait popup again.
    hint->onUpdate = nullptr;
  };
  ui.Update();
  EXPECT_THAT(takeTrace(), ElementsAre("hint:Update", "wait:Show", "page:Update"));
  ui.Update();
  EXPECT_THAT(takeTrace(), ElementsAre("wait:Update", "hint:Update", "page:Update"));

  // A list shortened below the walk's position ends the walk for that frame.
  auto wait = ui.GetUIClass<Recorder>(POPUP_WAIT);
  // The wait popup runs at position 2 and leaves itself as the sole entry. Position 1 no longer
  // exists, so the walk ends without updating it again.
  wait->onUpdate = [this] {
    ui.HidePopup(POPUP_TUTOR);
    ui.HidePage(PAGE_MAIN_MENU);
  };
  ui.Update();
  EXPECT_THAT(takeTrace(), ElementsAre("wait:Update", "hint:Hide", "page:Hide"));
  EXPECT_THAT(shown(), ElementsAre("wait"));
}

TEST_F(UIManagerTest, HidingEverythingAlsoHidesWhatAHideShows) {
  auto page = add(PAGE_MAIN_MENU, "page");
  add(POPUP_MAIN, "bar");
  add(POPUP_WAIT, "wait");
  ui.ShowPage(PAGE_MAIN_MENU);
  ui.ShowPopup(POPUP_MAIN);
  // The wait popup joins the end of the list while the page is being hidden. Hiding goes on until
  // the list is empty, so it is reached after the bar.
  page->onHide = [this, &page] {
    page->onHide = nullptr;
    ui.ShowPopup(POPUP_WAIT);
  };
  takeTrace();
  ui.HideElements();
  EXPECT_THAT(takeTrace(), ElementsAre("page:Hide", "wait:Show", "bar:Hide", "wait:Hide"));
  EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(UIManagerTest, DisposingDropsTheSetWithoutHidingAndADestroyedPageIsNeverDisposed) {
  add(PAGE_MAIN_MENU, "page");
  add(POPUP_STORE, "store");
  add(POPUP_MAIN, "bar");
  ui.ShowPage(PAGE_MAIN_MENU);
  ui.ShowPopup(POPUP_STORE);

  engine::GameObject* storeObject = engine::GameObject::Find("Canvas/TopBar");
  // The object and the key are passed separately: the key drops the element from the set and the
  // shown list, the object is what gets destroyed. The object is looked up again only after a
  // frame has passed.
  ui.DestroyPage(storeObject, POPUP_STORE);
  EXPECT_EQ(ui.ShowPopup(POPUP_STORE), nullptr);
  EXPECT_THAT(shown(), ElementsAre("page"));
  frame();
  EXPECT_EQ(engine::GameObject::Find("Canvas/TopBar"), nullptr);

  takeTrace();
  ui.DisposeUI();
  // The bar was never shown and is disposed of all the same, while the store has already left the
  // set. No Hide is traced for the page although it was still shown.
  EXPECT_THAT(takeTrace(), ElementsAre("page:Dispose", "bar:Dispose"));
  EXPECT_THAT(ui.RegisteredKeys(), IsEmpty());
  EXPECT_THAT(shown(), IsEmpty());
  ui.DisposeUI();
  EXPECT_THAT(takeTrace(), IsEmpty());
}

TEST_F(UIManagerTest, LookupsMatchTheClassAndNeverInitialise) {
  auto page = add(PAGE_MAIN_MENU, "page");
  auto other = std::make_shared<OtherRecorder>("other", trace);
  ui.Register(POPUP_MAIN, other);

  EXPECT_EQ(ui.GetUIClass<Recorder>(PAGE_MAIN_MENU), page);
  // Asking for a more derived class than the one registered gives null rather than a wrong cast.
  EXPECT_EQ(ui.GetUIClass<OtherRecorder>(PAGE_MAIN_MENU), nullptr);
  EXPECT_EQ(ui.GetUIClass<Recorder>(POPUP_MAIN), other) << "a derived class counts";
  EXPECT_EQ(ui.GetElement(POPUP_MAIN), other);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_THROW(ui.Register(POPUP_MAIN, page), std::logic_error) << "one element per key";
}

TEST_F(UIManagerTest, InitLowerCasesTheCanvasAndReportsAMissingObjectWhileTheRestInitialise) {
  tolvex::GameSettings::Current().useDebug = true;
  engine::LogCapture log;
  add(PAGE_MAIN_MENU, "page")->onInit = [] { throw tolvex::UIObjectMissing("Canvas/mainmenupage/Button_Go"); };
  add(POPUP_MAIN, "bar");

  // An empty set initialises nothing but the canvas names.
  TestUIManager empty;
  EXPECT_EQ(empty.ShowPage(PAGE_MAIN_MENU), nullptr);
  EXPECT_NE(engine::GameObject::Find("Canvas/somepage"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Canvas/topbar"), nullptr);
  EXPECT_THAT(trace, IsEmpty());

  ui.InitPages(NONE);
  // The page's exception does not stop the bar from initialising, and no Show is traced for NONE.
  EXPECT_THAT(takeTrace(), ElementsAre("page:Init", "bar:Init"));
  // Exactly one line is expected, so the bar must add no report. The pattern leaves open what
  // stands before the class name.
  EXPECT_THAT(log.Lines(), ElementsAre(MatchesRegex("UI element PAGE_MAIN_MENU \\(.*Recorder\\) did not initialise: "
                                                   "no scene object Canvas/mainmenupage/Button_Go")));
}

}  // namespace
