/*
 * Checks the geometry that links world positions, UI rectangles and colliders to points on the
 * screen. The fixture fixes the screen size, so expected pixels can be worked out by hand. Tests
 * turn a world point into a screen point with MainCamera, shift it by a few pixels and ask
 * ScreenHitTest what lies there. WorldRect supplies the placed rectangle and is also tested alone
 * for overlap.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/platform/Collider.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/ScreenHitTest.h"
#include "engine/platform/WorldRect.h"

using namespace engine;

namespace {

class HitTestTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceInfo::Current().SetScreen(1000, 2000, 400);  // screen centre (500, 1000)
  }
};

TEST_F(HitTestTest, CameraMapsWorldOriginToScreenCentre) {
  // One world unit is one pixel here and depth has no effect: x = 500 - 100 = 400, y = 1000 + 50 =
  // 1050 for the second point.
  EXPECT_EQ(MainCamera::WorldToScreenPoint({0, 0, 5}), Vector2(500, 1000));
  EXPECT_EQ(MainCamera::WorldToScreenPoint({-100, 50, 0}), Vector2(400, 1050));
  EXPECT_EQ(MainCamera::ScreenToWorldPoint({400, 1050}), Vector2(-100, 50));
}

TEST_F(HitTestTest, UiRectPlacementCountsAnchoredPositionsScaleAndTurn) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform().localScale = {2, 2, 1};
  GameObject* page = GameObject::Create("Page", canvas);
  page->transform().anchoredPosition = {50, 0};
  GameObject* button = GameObject::Create("Button", page);
  button->transform().anchoredPosition = {0, 20};
  button->transform().sizeDelta = {40, 10};

  // The anchored positions add up to (50, 20), and the canvas scale of 2 makes that (100, 40). The
  // same scale turns the 40 by 10 size into 80 by 20.
  const WorldRect r = WorldRect::Of(*button);
  EXPECT_EQ(r.Center(), Vector2(100, 40));
  EXPECT_EQ(r.Size(), Vector2(80, 20));
  const Vector2 centre = MainCamera::WorldToScreenPoint({100, 40, 0});
  struct Case {
    Vector2 offset;
    bool inside;
  };
  // Half the size is 40 by 10 and the edges count as inside, so 40 hits and 41 misses.
  for (const Case c : {Case{{0, 0}, true}, {{40, 10}, true}, {{-40, -10}, true}, {{41, 0}, false}, {{0, -11}, false}}) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    EXPECT_EQ(ScreenHitTest::RectContainsScreenPoint(*button, centre + c.offset), c.inside);
  }

  // A quarter turn of the page turns the button about the page's pivot, and the rectangle with it.
  page->transform().localEulerAngles.z = 90;
  // The page's pivot lies at (100, 0) and the button 40 above it. A quarter turn carries that
  // offset to 40 on the left, giving (60, 0). The rectangle now stands 20 wide and 80 high, so 39
  // upwards hits while 39 sideways misses.
  const WorldRect turned = WorldRect::Of(*button);
  EXPECT_NEAR(turned.Center().x, 100 - 40, 1e-3);
  EXPECT_NEAR(turned.Center().y, 0, 1e-3);
  const Vector2 c2 = MainCamera::WorldToScreenPoint({60, 0, 0});
  EXPECT_TRUE(ScreenHitTest::RectContainsScreenPoint(*button, c2 + Vector2(0, 39)));
  EXPECT_FALSE(ScreenHitTest::RectContainsScreenPoint(*button, c2 + Vector2(39, 0)));
}

TEST_F(HitTestTest, RayReportsNearestColliderAndTextureCoordinate) {
  GameObject* plane = GameObject::Create("XRayPlane");
  plane->transform().localPosition = {0, 0, 0};
  auto* collider = plane->AddComponent<Collider>();
  collider->SetSize(Vector2(200, 100));
  const Vector2 screenCentre = MainCamera::WorldToScreenPoint({0, 0, 0});

  // Texture coordinates run from 0 to 1 with 0.5 at the centre: 0.5 + 50/200 = 0.75 and 0.5 -
  // 25/100 = 0.25.
  auto hit = ScreenHitTest::Raycast(screenCentre + Vector2(50, -25));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "XRayPlane");
  EXPECT_EQ(hit->collider, collider);
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-5);
  EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-5);
  EXPECT_FALSE(ScreenHitTest::Raycast(screenCentre + Vector2(101, 0)));

  GameObject* front = GameObject::Create("Front");
  // Smaller z is nearer to the camera, so -1 lies in front of the plane at 0.
  front->transform().localPosition = {0, 0, -1};
  front->AddComponent<Collider>()->SetSize(Vector2(10, 10));
  EXPECT_EQ(ScreenHitTest::Raycast(screenCentre)->object, front) << "the nearer object is hit first";
  front->SetActive(false);
  EXPECT_EQ(ScreenHitTest::Raycast(screenCentre)->object, plane) << "inactive colliders are not hit";
}

TEST(WorldRectTest, OverlapOfTurnedRectangles) {
  // The arguments are centre and size, so this square spans -5 to 5 and its neighbour at x = 10
  // begins exactly at 5.
  const WorldRect a({0, 0}, {10, 10});
  EXPECT_TRUE(a.Overlaps(WorldRect({10, 0}, {10, 10}))) << "touching edges overlap";
  EXPECT_FALSE(a.Overlaps(WorldRect({10.5f, 0}, {10, 10})));
  // A diamond whose bounding box reaches into the square's corner region but whose edges do not.
  EXPECT_FALSE(WorldRect({5, 5}, {2, 2}).Overlaps(WorldRect({8, 8}, {4, 4}, 45)));
  // The small square's corner is at (6, 6) and the diamond's edge lies 2 from its centre. From (8,
  // 8) the corner is about 2.83 away, a miss; from (7, 7) it is about 1.41, an overlap.
  EXPECT_TRUE(WorldRect({5, 5}, {2, 2}).Overlaps(WorldRect({7, 7}, {4, 4}, 45)));
}

}  // namespace
