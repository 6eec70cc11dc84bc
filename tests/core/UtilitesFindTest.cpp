/*
 * Checks how Utilites::Find turns a page name into a scene object: the name is lower-cased and
 * looked up among the direct children of Canvas, or of CanvasGlobe when the second argument is
 * true. The fixture loads one small scene before each test, and the results are compared with
 * objects reached through GameObject::Find and FindChild. A failed lookup must throw
 * UIObjectMissing carrying the path that was tried.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "engine/GameObject.h"

namespace {

using engine::GameObject;
using tolvex::UIObjectMissing;
using tolvex::Utilites;

const char* kScene = R"(
objects:
  - name: Canvas
    children:
      - name: mainmenupage
      - name: messagespage
        active: false
      - name: SettingsPopUp
      - name: DeveloperDebugPage
      - name: Panel
        children:
          - name: tradewheelpage
  - name: CanvasGlobe
    children:
      - name: globepage
)";

class UtilitesFindTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    loadScene("Find", kScene);
  }
};

TEST_F(UtilitesFindTest, FindsTheLowerCasedDirectChildShownOrHidden) {
  GameObject* canvas = GameObject::Find("Canvas");
  EXPECT_EQ(Utilites::Find("MainMenuPage"), canvas->FindChild("mainmenupage"));
  EXPECT_EQ(Utilites::Find("mainmenupage"), canvas->FindChild("mainmenupage"));
  EXPECT_EQ(Utilites::Find("MessagesPage"), canvas->FindChild("messagespage")) << "hidden pages are found too";
  EXPECT_EQ(Utilites::Find("GlobePage", true)->Name(), "globepage");
}

TEST_F(UtilitesFindTest, MissingCanvasOrPageIsAnErrorNamingThePath) {
  struct Case {
    const char* name;
    bool world;
    const char* path;
  };
  const Case cases[] = {
      {"SettingsPopUp", false, "Canvas/settingspopup"},  // its scene name holds capitals
      {"TradeWheelPage", false, "Canvas/tradewheelpage"},  // not a direct child of the canvas
      {"MainMenuPage", true, "CanvasGlobe/mainmenupage"},
      {"", false, "Canvas/"},
  };
  for (const auto& c : cases) {
    try {
      Utilites::Find(c.name, c.world);
      ADD_FAILURE() << c.name << " was found";
    } catch (const UIObjectMissing& e) {
      EXPECT_EQ(e.Path(), c.path);
    }
  }
  // An inactive canvas makes the lookup fail although globepage exists, whereas an inactive page
  // under an active canvas, such as messagespage, is still found.
  GameObject::Find("CanvasGlobe")->SetActive(false);
  EXPECT_THROW(Utilites::Find("GlobePage", true), UIObjectMissing) << "no active world canvas";
}

TEST_F(UtilitesFindTest, TheDeveloperPageIsFoundUnderItsSceneNameUntilItIsLowerCased) {
  GameObject* page = GameObject::Find("Canvas")->FindChild("DeveloperDebugPage");
  EXPECT_EQ(Utilites::Find("DeveloperDebugPage"), page);
  // After the rename no child has the capitalised name any more, so the second hit can come only
  // from the lower-cased lookup.
  page->SetName("developerdebugpage");
  EXPECT_EQ(Utilites::Find("DeveloperDebugPage"), page);
}

}  // namespace
