/*
 * Checks small helpers: vectors to text and back, copying an object under a parent, listing the
 * sounds of a folder, and telling a tablet from a phone by its screen. The helpers work on the
 * engine's current state, so the copy test creates an engine first and the tablet test sets the
 * current screen before each question.
 */
#include <gtest/gtest.h>

#include "core/Extensions.h"
#include "core/Utilites.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClipManifest.h"

using tolvex::Extensions;

TEST(Extensions, VectorTextsRoundTrip) {
  // Numbers are written with seven significant digits, so 12345678 comes out rounded as
  // 1.234568E+07.
  EXPECT_EQ(Extensions::VectorToString({1.5f, -2.0f, 12345678.0f}), "1.5;-2;1.234568E+07");
  EXPECT_EQ(Extensions::StringToVector("1.5;-2;0.25;ignored"), engine::Vector3(1.5f, -2.0f, 0.25f));
  // A comma is read as a decimal point, so "1,5" gives 1.5; parts are split at semicolons alone.
  EXPECT_EQ(Extensions::StringToVector("1,5;2;3"), engine::Vector3(1.5f, 2.0f, 3.0f));
  for (const char* bad : {"1;2", "", "1;x;3", "1;;3"}) EXPECT_THROW(Extensions::StringToVector(bad), std::invalid_argument) << bad;
}

TEST(Utilites, CreateObjectKeepsWorldRotationAndScaleUnderAParent) {
  engine::Engine eng;
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform().localEulerAngles.z = 30;
  parent->transform().localScale = {2, 2, 1};
  auto* templ = engine::GameObject::Create("Template");
  templ->transform().localEulerAngles.z = 90;
  auto* copy = tolvex::Utilites::CreateObject(*templ, parent, {5, 6, 0});
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->Name(), "Template");
  // The copy keeps the template's 90 degrees in the world, so under a parent turned by 30 its
  // local angle is 90 - 30 = 60. Scale works alike: 1 / 2 = 0.5. The position is taken as local
  // and not converted.
  EXPECT_FLOAT_EQ(copy->transform().localEulerAngles.z, 60);
  EXPECT_FLOAT_EQ(copy->transform().localScale.x, 0.5f);
  EXPECT_EQ(copy->transform().localPosition, engine::Vector3(5, 6, 0));

  engine::AudioClipManifest::Current().Add("Voices/hello", 1.0);
  engine::AudioClipManifest::Current().Add("Voices/bye", 2.0);
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  tolvex::Utilites::GetAllSoundsInFolder("Voices", clips);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "Voices/hello");
  // The list still holds two clips here, so this also shows that the call empties it first.
  tolvex::Utilites::GetAllSoundsInFolder("None", clips);
  EXPECT_TRUE(clips.empty());
}

#include "ServiceFixture.h"
#include "engine/Log.h"
#include "engine/platform/DeviceInfo.h"

class TabletTest : public coretest::ServiceTest {};

TEST_F(TabletTest, DiagonalOverSixInchesIsATablet) {
  struct Row { int w, h; float dpi; bool tablet; };
  // 1080x1920 at 420 dpi is a 5.2-inch phone; 1600x2560 at 240 dpi a 12.6-inch tablet;
  // 3.6 x 4.8 inches is a 6-inch diagonal exactly, which is not over 6.
  for (const Row r : {Row{1080, 1920, 420, false}, Row{1600, 2560, 240, true}, Row{360, 480, 100, false}}) {
    engine::DeviceInfo::Current().SetScreen(r.w, r.h, r.dpi);
    EXPECT_EQ(tolvex::Utilites::isTablet(), r.tablet) << r.w << "x" << r.h;
  }
}
