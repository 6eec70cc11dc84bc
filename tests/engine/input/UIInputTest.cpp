#include <stdexcept>

#include "../ui/UIFixture.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/UIInput.h"
#include "engine/platform/MainCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace enginetest;
using engine::Input;
using engine::UIInput;
using engine::UIInputResult;

namespace {

const char* kCanvasChildren = R"(
      - name: Page
        children:
          - name: Hits
            components: [Counter]
          - name: Button
            position: [10, 20]
            components: [{type: Button, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
            children:
              - name: Label
                components: [{type: Text, text: OK}]
          - name: Hidden
            active: false
            components: [{type: Button, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
          - name: Locked
            components: [{type: Button, interactable: false, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
          - name: Off
            components: [{type: Button, enabled: false, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
          - name: Frozen
            components: [{type: CanvasGroup, interactable: false}]
            children:
              - name: Inner
                components: [{type: Button, onClick: [{target: ../../Hits, component: Counter, operation: Hit}]}]
          - name: SeeThrough
            components: [{type: CanvasGroup, blocksRaycasts: false}]
            children:
              - name: Inner
                components: [{type: Button, onClick: [{target: ../../Hits, component: Counter, operation: Hit}]}]
          - name: Probe
            components: [PointerProbe]
          - name: Scroll
            components: [ScrollRect, PointerProbe]
            children:
              - name: Content
                children:
                  - name: Row
                    components: [{type: Button, onClick: [{target: /Canvas/Page/Hits, component: Counter, operation: Hit}]}]
)";

class UIInputTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kCanvasChildren); }
  void SetUp() override {
    UITest::SetUp();
    hits = Get<Counter>("Canvas/Page/Hits");
    while (Input::HasPendingInput()) eng->Step(1.0 / 60);
    Trace().clear();
  }
  Counter* hits = nullptr;
};

TEST_F(UIInputTest, TapsReachOnlyShownInteractableControls) {
  struct Case {
    const char* path;
    UIInputResult result;
    int hits;
  };
  const Case cases[] = {
      {"Canvas/Page/Button", UIInputResult::Delivered, 1},
      {"Canvas/Page/Button/Label", UIInputResult::Delivered, 1},  // the label's press goes to its button
      {"Canvas/Page/Hidden", UIInputResult::NotShown, 0},
      {"Canvas/Page/Locked", UIInputResult::NotInteractable, 0},
      {"Canvas/Page/Off", UIInputResult::Delivered, 0},  // a disabled control receives nothing
      {"Canvas/Page/Frozen/Inner", UIInputResult::NotInteractable, 0},
      {"Canvas/Page/SeeThrough/Inner", UIInputResult::NotInteractable, 0},
      {"Canvas/Page/Nowhere", UIInputResult::NoSuchObject, 0},
  };
  for (const auto& c : cases) {
    const int before = hits->hits;
    EXPECT_EQ(UIInput::Tap(c.path), c.result) << c.path;
    EXPECT_EQ(hits->hits - before, c.hits) << c.path;
  }
}

TEST_F(UIInputTest, NoInputReachesTheUIWhileTheDispatcherIsOff) {
  engine::GameObject* dispatcher = At("EventSystem");
  dispatcher->SetActive(false);
  EXPECT_EQ(UIInput::Tap("Canvas/Page/Button"), UIInputResult::InputOff);
  EXPECT_EQ(UIInput::Tap("Canvas/Page/Probe"), UIInputResult::InputOff);
  EXPECT_EQ(UIInput::Drag("Canvas/Page/Scroll/Content/Row", {-50, 0}), UIInputResult::InputOff);
  EXPECT_EQ(hits->hits, 0);
  EXPECT_TRUE(Trace().empty());
  // The refused touches still count for pages that poll the pointer.
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  dispatcher->SetActive(true);
  EXPECT_EQ(UIInput::Tap("Canvas/Page/Button"), UIInputResult::Delivered);
  EXPECT_EQ(hits->hits, 1);
}

TEST_F(UIInputTest, SceneListenersRunBeforeCodeListenersAndFailuresAreLogged) {
  auto* button = Get<engine::Button>("Canvas/Page/Button");
  std::vector<int> seen;
  button->onClick.AddListener([&] { seen.push_back(hits->hits); });
  button->onClick.AddListener([&] { throw std::runtime_error("boom"); });
  engine::LogCapture log;
  EXPECT_EQ(UIInput::Tap("Canvas/Page/Button"), UIInputResult::Delivered);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("Exception in OnPointerClick of Button on 'Canvas/Page/Button': boom"));

  button->onClick.RemoveAllListeners();
  UIInput::Tap("Canvas/Page/Button");
  EXPECT_EQ(hits->hits, 2) << "removing all listeners keeps those of the scene";
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UIInputTest, PointerNotificationsReachHandlersInOrder) {
  UIInput::Tap("Canvas/Page/Probe");
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Probe:Down", "Probe:Up", "Probe:Click"}));
}

TEST_F(UIInputTest, DragGoesToTheScrollViewAndNeverClicks) {
  auto* scroll = Get<engine::ScrollRect>("Canvas/Page/Scroll");
  std::vector<std::string> events;
  using D = engine::Delegate<const engine::PointerEventData&>;
  scroll->BeginDrag += D::Bind(this, "begin", [&](const engine::PointerEventData&) { events.push_back("begin"); });
  scroll->Dragged += D::Bind(this, "drag", [&](const engine::PointerEventData& d) {
    events.push_back("drag " + std::to_string(static_cast<int>(d.delta.x)));
  });
  scroll->EndDrag += D::Bind(this, "end", [&](const engine::PointerEventData&) { events.push_back("end"); });

  EXPECT_EQ(UIInput::Drag("Canvas/Page/Scroll/Content/Row", {-60, 0}, 3), UIInputResult::Delivered);
  // The row's button takes the press but not the drag, and is not clicked.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Scroll:BeginDrag", "Scroll:Drag-20", "Scroll:Drag-20", "Scroll:Drag-20",
                                               "Scroll:EndDrag"}));
  EXPECT_EQ(hits->hits, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag -20", "drag -20", "drag -20", "end"}));
  EXPECT_EQ(scroll->ContentPosition(), engine::Vector2(-60, 0));
  EXPECT_FALSE(scroll->IsDragging());

  EXPECT_EQ(UIInput::Tap("Canvas/Page/Scroll/Content/Row"), UIInputResult::Delivered);
  EXPECT_EQ(hits->hits, 1) << "an absolute listener target";

  scroll->SetVertical(false);
  UIInput::Drag("Canvas/Page/Scroll/Content/Row", {0, 30});
  EXPECT_EQ(scroll->ContentPosition(), engine::Vector2(-60, 0)) << "a vertical drag on a horizontal view";
}

TEST_F(UIInputTest, TouchesBecomeFrameInputOneChangePerFrame) {
  // A drag held across frames: pressed in the first frame, held until the release is taken.
  ASSERT_EQ(UIInput::BeginDrag("Canvas/Page/Scroll/Content/Row"), UIInputResult::Delivered);
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  UIInput::DragBy({-10, 0});
  eng->Step(1.0 / 60);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // Screen points count from the screen's bottom-left corner; the world's origin shows at its centre.
  const engine::Vector2 origin = engine::MainCamera::WorldToScreenPoint({0, 0, 0});
  EXPECT_EQ(Input::MousePosition(), origin + engine::Vector2(-10, 0));
  UIInput::EndDrag();
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // A tap: pressed in one frame, released in the next, at the object's screen position. Its handlers have run
  // before the frames see its press.
  EXPECT_FALSE(Input::HasPendingPress());
  UIInput::Tap("Canvas/Page/Button");
  Input::PressBack();
  EXPECT_TRUE(Input::HasPendingPress());
  eng->Step(1.0 / 60);
  EXPECT_FALSE(Input::HasPendingPress()) << "the release and the back key are no press";
  EXPECT_TRUE(Input::HasPendingInput());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), origin + engine::Vector2(10, 20));
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::BackKeyDown());
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  eng->Step(1.0 / 60);
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "only the primary pointer exists";
}

}  // namespace

// What a tap's handler shows takes a mark there; the press of that tap, seen by the next frame, began before the
// mark and does not count for it, a press fed after it does. A restart of the input keeps the numbering.
TEST_F(UIInputTest, APressCountsForWhatWasShownOnlyIfItBeganAfterwards) {
  const uint64_t before = Input::PressMark();
  uint64_t shown = 0;
  Get<engine::Button>("Canvas/Page/Button")->onClick.AddListener(
      engine::Delegate<>::Bind(this, "show", [&shown] { shown = Input::PressMark(); }));
  UIInput::Tap("Canvas/Page/Button");
  UIInput::TapEmpty();  // fed before anything takes the mark below
  const uint64_t late = Input::PressMark();
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::PressBeganSince(before));
  EXPECT_FALSE(Input::PressBeganSince(shown)) << "the press of the tap that showed it";
  eng->Step(1.0 / 60);
  EXPECT_FALSE(Input::PressBeganSince(before)) << "a release is no press";
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::PressBeganSince(shown)) << "the next tap's press";
  EXPECT_FALSE(Input::PressBeganSince(late));
  eng->Step(1.0 / 60);

  Input::Reset();
  UIInput::TapEmpty();
  eng->Step(1.0 / 60);
  EXPECT_TRUE(Input::PressBeganSince(late)) << "a press after a restart";
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

namespace {

// A page under a popup whose dimmed background closes it (and a button the layout does not place), a badge layer
// with one sized image, and three layers that cover nothing: one that lets touches through, one whose backdrop is
// off, and a picture the layout does not place.
const char* kLayeredChildren = R"(
      - name: Page
        children:
          - name: Hits
            components: [Counter]
          - name: Spin
            components: [{type: Button, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
          - name: Side
            anchored: [300, 0]
            components: [{type: Button, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
      - name: SeeThroughPopUp
        components: [{type: CanvasGroup, blocksRaycasts: false}]
        children:
          - name: Image_BackFade
            components: [Image]
      - name: OffPopUp
        children:
          - name: Image_BackFade
            components: [{type: Image, enabled: false}]
      - name: Picture
        children:
          - name: Image_Logo
            components: [{type: Image, sprite: logo_0}]
      - name: Badge
        children:
          - name: Image_Badge
            anchored: [300, 0]
            size: [40, 40]
            components: [Image]
      - name: PopUp
        active: false
        children:
          - name: Closes
            components: [Counter]
          - name: Image_BackFade
            components: [Image, {type: Button, onClick: [{target: ../Closes, component: Counter, operation: Hit}]}]
          - name: Button_Unplaced
            components: [Image, {type: Button, onClick: [{target: ../Closes, component: Counter, operation: Hit}]}]
          - name: Button_OK
            anchored: [0, -200]
            size: [200, 80]
            components: [Image, {type: Button, onClick: [{target: ../Closes, component: Counter, operation: Hit}]}]
)";

class UIInputCoverTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kLayeredChildren); }
};

TEST_F(UIInputCoverTest, TheTopmostObjectThatTakesTouchesCoversWhatLiesBeneath) {
  // Without the popup the page's button is free; the badge's sized image covers only its own rectangle, and the
  // layers that let touches through, whose backdrop is off or that hold an unplaced picture cover nothing.
  EXPECT_EQ(UIInput::CoverOf(*At("Canvas/Page/Spin")), nullptr);
  EXPECT_EQ(UIInput::CoverOf(*At("Canvas/Page/Side")), At("Canvas/Badge/Image_Badge"));

  At("Canvas/PopUp")->SetActive(true);
  struct Case {
    const char* path;
    const char* cover;  // nullptr: nothing
  };
  const Case cases[] = {
      {"Canvas/Page/Spin", "Canvas/PopUp/Image_BackFade"},  // the popup's background lies over the page, not its
                                                            // unplaced button
      {"Canvas/Page/Side", "Canvas/PopUp/Image_BackFade"},  // and over the badge: it is drawn last
      {"Canvas/Badge/Image_Badge", "Canvas/PopUp/Image_BackFade"},
      {"Canvas/PopUp/Button_OK", nullptr},
      {"Canvas/PopUp/Image_BackFade", nullptr},  // a layer's own objects do not cover each other
  };
  for (const auto& c : cases)
    EXPECT_EQ(UIInput::CoverOf(*At(c.path)), c.cover ? At(c.cover) : nullptr) << c.path;
}

// Aimed as drawn, as on the device, a touch where a popup stands lands on the popup: the control beneath receives
// nothing, the popup's background takes the press (here it closes the popup) and the answer says the control was
// covered. Aimed directly, as a test of one page means it, the touch reaches the control whatever lies over it.
TEST_F(UIInputCoverTest, ATouchAimedAsDrawnLandsOnWhatCoversTheControl) {
  using engine::TouchAim;
  auto* pageHits = Get<Counter>("Canvas/Page/Hits");
  auto* closes = Get<Counter>("Canvas/PopUp/Closes");
  EXPECT_EQ(UIInput::Tap(*At("Canvas/Page/Side"), TouchAim::AsDrawn), UIInputResult::Covered)
      << "the badge takes it and does nothing";
  EXPECT_EQ(pageHits->hits, 0);

  At("Canvas/PopUp")->SetActive(true);
  engine::GameObject& spin = *At("Canvas/Page/Spin");
  EXPECT_EQ(UIInput::Check(spin, TouchAim::AsDrawn), UIInputResult::Covered);
  EXPECT_EQ(UIInput::Check(spin), UIInputResult::Delivered);
  EXPECT_EQ(UIInput::Tap(spin, TouchAim::AsDrawn), UIInputResult::Covered);
  EXPECT_EQ(pageHits->hits, 0) << "the control under the popup is not pressed";
  EXPECT_EQ(closes->hits, 1) << "the popup's background is";
  EXPECT_EQ(UIInput::Tap(*At("Canvas/PopUp/Button_OK"), TouchAim::AsDrawn), UIInputResult::Delivered)
      << "the popup's own controls are free";
  EXPECT_EQ(closes->hits, 2);
  EXPECT_EQ(UIInput::Tap(spin), UIInputResult::Delivered) << "a direct touch";
  EXPECT_EQ(pageHits->hits, 1);
  EXPECT_EQ(closes->hits, 2);

  At("Canvas/PopUp")->SetActive(false);
  EXPECT_EQ(UIInput::Check(spin, TouchAim::AsDrawn), UIInputResult::Delivered);
  EXPECT_EQ(UIInput::Tap(spin, TouchAim::AsDrawn), UIInputResult::Delivered) << "with the popup gone it is free";
  EXPECT_EQ(pageHits->hits, 2);
}

}  // namespace
