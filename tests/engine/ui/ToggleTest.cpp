/*
 * Checks that toggles in a group stay exclusive, when listeners are told, and what a copied group
 * refers to. The fixture loads the scene first and then attaches recorders to the three grouped
 * toggles, so loading leaves nothing in the list. Changes made by taps, by SetIsOn and by
 * activating an object all end up in that one ordered list.
 */
#include "UIFixture.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace enginetest;
using engine::Toggle;
using engine::UIInput;

namespace {

// Each tab names its parent, "..", as its group. My and Late are both set on, but Late is
// inactive, so the group starts with a single active toggle on.
const char* kCanvasChildren = R"(
      - name: Tabs
        components: [ToggleGroup]
        children:
          - name: My
            components: [{type: Toggle, isOn: true, group: ..}]
          - name: Top
            components: [{type: Toggle, isOn: false, group: ..}]
          - name: Late
            active: false
            components: [{type: Toggle, isOn: true, group: ..}]
      - name: Music
        components: [{type: Toggle, isOn: true}]
)";

class ToggleTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kCanvasChildren); }
  void SetUp() override {
    UITest::SetUp();
    for (const char* name : {"My", "Top", "Late"}) {
      Toggle* t = Get<Toggle>(std::string("Canvas/Tabs/") + name);
      t->onValueChanged.AddListener([this, name](bool on) { changes.push_back(std::string(name) + (on ? " on" : " off")); });
    }
  }
  std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupKeepsOneToggleOn) {
  Toggle* my = Get<Toggle>("Canvas/Tabs/My");
  Toggle* top = Get<Toggle>("Canvas/Tabs/Top");
  ASSERT_EQ(UIInput::Tap("Canvas/Tabs/Top"), engine::UIInputResult::Delivered);
  // The toggle losing its place is told before the tapped one, so a handler that hides the old
  // page runs before the one that shows the new page.
  EXPECT_EQ(changes, (std::vector<std::string>{"My off", "Top on"}));
  EXPECT_FALSE(my->IsOn());
  EXPECT_TRUE(top->IsOn());

  // The toggle that is on stays on when tapped, and is told "on" again.
  changes.clear();
  UIInput::Tap("Canvas/Tabs/Top");
  // Switching the last one off from code is refused like the tap before it, and again reports
  // "on"; that makes the two entries expected below.
  top->SetIsOn(false);
  EXPECT_TRUE(top->IsOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"Top on", "Top on"}));

  // The inactive member was not switched off; activating it while on takes over the group.
  changes.clear();
  // Late was on all along, so its own value does not change and only Top is told.
  At("Canvas/Tabs/Late")->SetActive(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"Top off"}));
  EXPECT_EQ(Get<Toggle>("Canvas/Tabs/Late")->Group(), Get<engine::ToggleGroup>("Canvas/Tabs"));

  // With switching off allowed, the last one may go off.
  Get<engine::ToggleGroup>("Canvas/Tabs")->SetAllowSwitchOff(true);
  changes.clear();
  UIInput::Tap("Canvas/Tabs/Late");
  EXPECT_EQ(changes, (std::vector<std::string>{"Late off"}));
  EXPECT_FALSE(Get<engine::ToggleGroup>("Canvas/Tabs")->AnyTogglesOn());
}

TEST_F(ToggleTest, ChangesBeforeBindingFireNothingAndTapsFlipAFreeToggle) {
  Toggle* music = Get<Toggle>("Canvas/Music");
  music->SetIsOn(false);  // as a page's Init does before it binds its handler
  int calls = 0;
  music->onValueChanged.AddListener([&](bool) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(music->IsOn());
  UIInput::Tap("Canvas/Music");
  EXPECT_TRUE(music->IsOn());
  // The tap made one call. This switches the toggle off silently, and the SetIsOn(false) after it
  // changes nothing, so the count stays at one.
  music->SetIsOnWithoutNotify(false);
  music->SetIsOn(false);
  EXPECT_EQ(calls, 1);
}

TEST_F(ToggleTest, CopiedGroupIsExclusiveOnItsOwn) {
  engine::GameObject* copy = engine::GameObject::Instantiate(*At("Canvas/Tabs"), At("Canvas"));
  Toggle* copyMy = copy->FindChild("My")->GetComponent<Toggle>();
  Toggle* copyTop = copy->FindChild("Top")->GetComponent<Toggle>();
  // The group reference follows the copy: it points at the copied ToggleGroup, not the original's.
  EXPECT_EQ(copyMy->Group(), copy->GetComponent<engine::ToggleGroup>());
  EXPECT_EQ(copyMy->onValueChanged.ListenerCount(), 0u) << "code listeners stay with the original";
  copyTop->SetIsOn(true);
  EXPECT_FALSE(copyMy->IsOn());
  EXPECT_TRUE(Get<Toggle>("Canvas/Tabs/My")->IsOn()) << "the original group is untouched";
  // The recorders hang on the original toggles, so an empty list also shows that switching in the
  // copy did not reach them.
  EXPECT_TRUE(changes.empty());
}

}  // namespace
