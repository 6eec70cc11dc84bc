/*
 * Scratches textured planes with a simulated pointer and checks which texels RemoveTexture erases,
 * when it reports, and what Reset restores. A test loads tickets from YAML, steps a frame so that
 * the component makes its own copy of the texture, then presses, moves and releases the pointer
 * between frames. Each held frame over the plane applies the brush once and counts one dot, and
 * the third dot reports to the scene listener and to the C++ event. The helpers convert between
 * texels and screen points, so expectations can be written as blocks of texels.
 */
#include "core/RemoveTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/Renderer.h"

namespace {

using engine::Vector2;

// Counts the calls of its operation "Hit", for the click event's scene listener.
class ReportCounter : public engine::Component {
 public:
  void Hit() { ++hits; }
  int hits = 0;
};

// Tickets are planes 200 x 100 units showing a 20 x 10 texture, so one texel is 10 units square.
class RemoveTextureTest : public coretest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // The scene text names the component and its operation as strings, so both must be registered
    // before a test loads a scene.
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<ReportCounter>("ReportCounter");
    registry.AddOperation<ReportCounter>("ReportCounter", "Hit", &ReportCounter::Hit);
  }

  // The extra text is spliced in just before the closing brace of the RemoveTexture entry, so it
  // has to begin with a comma.
  static std::string ticket(const std::string& root, float x, const std::string& extra = "") {
    return "  - name: " + root + "\n    position: [" + std::to_string(x) +
           ", 0, 0]\n    children:\n"
           "      - name: XRayPlane\n        size: [200, 100]\n        components:\n"
           "          - {type: Renderer, color: [0.5, 0.5, 0.5, 0.3],"
           " texture: {name: ticket, width: 20, height: 10, color: [0.2, 0.4, 0.6, 1]}}\n"
           "          - Collider\n"
           "          - {type: RemoveTexture, brushTexture: {name: brush, width: 9, height: 9, color: [1, 1, 1, 0]},"
           " index: 4, isWinning: true, clickEvent: [{target: /Listener, component: ReportCounter, operation: Hit}]" +
           extra + "}\n";
  }
  // The listener, ticket A at the world's centre, and what else the test needs.
  void scene(const std::string& more = "", const std::string& extra = "") {
    load("objects:\n  - name: Listener\n    components: [ReportCounter]\n" + ticket("TicketA", 0, extra) + more);
    frame();
    surface = get<tolvex::RemoveTexture>("TicketA/XRayPlane");
    // Bound to ticket A only. A report from another ticket reaches the shared Listener object but
    // not this list.
    surface->OnScratchItem.Add(tolvex::ScratchItem::Bind(this, "heard", [this](int i, bool winning) {
      reports.emplace_back(i, winning);
    }));
  }
  // The screen point over texel (x, y) of the ticket whose plane is centred at world x `centre`.
  static Vector2 screenAt(Vector2 texel, float centre = 0) {
    // The added half aims at the middle of a texel, away from its borders. Texel (10, 5) of a
    // plane centred at 0 gives world x -100 + 10.5 * 10 = 5 and world y -50 + 5.5 * 10 = 5.
    return engine::MainCamera::WorldToScreenPoint({centre - 100 + (texel.x + 0.5f) * 10, -50 + (texel.y + 0.5f) * 10, 0});
  }
  static int clickHits() { return get<ReportCounter>("Listener")->hits; }
  // The texels of the copy that are no longer fully opaque.
  static std::vector<std::pair<int, int>> erased(const engine::Texture& texture) {
    std::vector<std::pair<int, int>> out;
    // Walks column by column, in the same order as block, so the two lists can be compared
    // directly without sorting.
    for (int x = 0; x < texture.Width(); ++x)
      for (int y = 0; y < texture.Height(); ++y)
        if (texture.GetPixel(x, y).a < 1) out.emplace_back(x, y);
    return out;
  }
  static std::vector<std::pair<int, int>> block(int left, int right, int bottom, int top) {
    std::vector<std::pair<int, int>> out;
    for (int x = left; x <= right; ++x)
      for (int y = bottom; y <= top; ++y) out.emplace_back(x, y);
    return out;
  }

  tolvex::RemoveTexture* surface = nullptr;
  std::vector<std::pair<int, bool>> reports;
};

TEST_F(RemoveTextureTest, StartShowsAPrivateCopyAtFullTint) {
  load("objects:\n  - name: Listener\n    components: [ReportCounter]\n" + ticket("TicketA", 0));
  auto* renderer = get<engine::Renderer>("TicketA/XRayPlane");
  // Kept from before the first frame, while the renderer still shows the texture from the scene,
  // to prove afterwards that the component swapped in a copy.
  const std::shared_ptr<engine::Texture> original = renderer->SharedMaterial()->MainTexture();
  frame();
  surface = get<tolvex::RemoveTexture>("TicketA/XRayPlane");

  const auto& material = renderer->SharedMaterial();
  EXPECT_EQ(material, surface->ScratchMaterial());
  EXPECT_EQ(material->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  ASSERT_NE(surface->CopiedTexture(), nullptr);
  EXPECT_EQ(material->MainTexture(), surface->CopiedTexture());
  EXPECT_NE(surface->CopiedTexture(), original);
  EXPECT_EQ(surface->CopiedTexture()->GetPixel(3, 4), original->GetPixel(3, 4));
  EXPECT_EQ(surface->CopiedTexture()->UploadCount(), 1);
}

TEST_F(RemoveTextureTest, BrushCornerIsTruncatedAndPixelsOutsideTheCopyAreSkipped) {
  scene();
  struct Case {
    Vector2 centre;
    std::vector<std::pair<int, int>> erased;
  };
  // The corner is the centre minus 4, half of the 9 texel brush in whole numbers, cut toward zero.
  // 10.7 - 4 = 6.7 gives column 6, and 0.5 - 4 = -3.5 gives -3, so columns -3 to 5 are covered and
  // 0 to 5 remain. Rounding down would start at -4 and end at 4.
  const Case cases[] = {
      {{10.7f, 5.2f}, block(6, 14, 1, 9)},  // starts at column 6, row 1
      {{0.5f, 0.5f}, block(0, 5, 0, 5)},    // corner (-3, -3): nothing wraps to the far edges
      {{19.9f, 9.9f}, block(15, 19, 5, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y);
    surface->Reset();
    // Read after Reset, because Reset puts a new copy in place and the count belongs to the
    // texture.
    const int uploads = surface->CopiedTexture()->UploadCount();
    surface->ApplyBrush(c.centre);
    EXPECT_EQ(erased(*surface->CopiedTexture()), c.erased);
    EXPECT_EQ(surface->CopiedTexture()->UploadCount(), uploads + 1) << "one upload per application";
  }
}

TEST_F(RemoveTextureTest, ASpotTakesTheLowerOfItsAlphaAndTheBrushAlpha) {
  scene();
  auto brush = std::make_shared<engine::Texture>(3, 1);
  brush->SetPixel(0, 0, {1, 1, 1, 0});
  brush->SetPixel(1, 0, {1, 1, 1, 0.4f});
  brush->SetPixel(2, 0, {1, 1, 1, 1});
  surface->brushTexture = brush;
  engine::Texture& copy = *surface->CopiedTexture();
  // An alpha of 0.2 is stored as 51 of 255. The brush's 0.4 would be 102, so taking the brush
  // value blindly would make this spot more opaque again.
  copy.SetPixel(10, 5, {0.2f, 0.4f, 0.6f, 0.2f});

  surface->ApplyBrush({10.5f, 5.5f});  // columns 9 to 11 of row 5
  EXPECT_EQ(copy.GetPixel(9, 5), (engine::Color{0.2f, 0.4f, 0.6f, 0})) << "alpha 0 erases, colour stays";
  EXPECT_FLOAT_EQ(copy.GetPixel(10, 5).a, 51 / 255.0f) << "already more transparent than the brush";
  EXPECT_EQ(copy.GetPixel(11, 5).a, 1) << "alpha 1 leaves the spot as it is";
}

TEST_F(RemoveTextureTest, ThirdApplicationReportsOnceAndTheReleaseFrameErasesNothing) {
  scene();
  const auto original = surface->CopiedTexture();
  engine::Input::PressPointer(screenAt({10, 5}));
  frame();
  frame();
  EXPECT_EQ(surface->CurrentDots(), 2);
  EXPECT_EQ(clickHits(), 0);
  EXPECT_TRUE(reports.empty());

  frame();
  EXPECT_EQ(clickHits(), 1);
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{4, true}}));
  // The tint fades with scratching as well: after the third application its alpha is 1 - 3 / 60 =
  // 0.95.
  EXPECT_FLOAT_EQ(surface->ScratchMaterial()->GetColor().a, 1 - 3.0f / 60);

  // The pointer is still down for this fourth frame, which erases but does not report again. The
  // frame that sees the release adds no dot, so the count ends at 4.
  frame();
  engine::Input::ReleasePointer(screenAt({10, 5}));
  frame();
  frame();
  EXPECT_EQ(surface->CurrentDots(), 4);
  EXPECT_EQ(clickHits(), 1);
  EXPECT_EQ(reports.size(), 1u);
  // One upload from making the copy at the start, and one for each of the four applications.
  EXPECT_EQ(surface->CopiedTexture()->UploadCount(), 1 + 4);
  EXPECT_EQ(erased(*surface->CopiedTexture()), block(6, 14, 1, 9));
}

TEST_F(RemoveTextureTest, OnlyAPressOnAHittableObjectArmsScratching) {
  scene("  - name: Other\n    position: [0, 300, 0]\n    size: [50, 50]\n    components: [Collider]\n");
  const Vector2 plane = screenAt({10, 5});
  // Each drag takes three frames: the press away from the plane, one held frame over it, and the
  // release. At most the middle one can add a dot, and the release ends the drag so that the next
  // one starts unarmed.
  const auto dragOntoPlaneFrom = [&](Vector2 press) {
    engine::Input::PressPointer(press);
    frame();
    engine::Input::MovePointer(plane);
    frame();
    engine::Input::ReleasePointer(plane);
    frame();
  };

  dragOntoPlaneFrom(engine::MainCamera::WorldToScreenPoint({0, 300, 0}));
  EXPECT_EQ(surface->CurrentDots(), 1) << "a press on another object arms; the press frame itself is off the plane";
  dragOntoPlaneFrom(engine::MainCamera::WorldToScreenPoint({0, -300, 0}));
  EXPECT_EQ(surface->CurrentDots(), 1) << "a press on empty space arms nothing";
}

// Planes are told apart by identity: another ticket whose plane has the same name is not erased
// by a drag over this one.
TEST_F(RemoveTextureTest, TwoPlanesOfTheSameNameAreErasedApart) {
  // Ticket B is centred at x 300 and spans 200 to 400, clear of ticket A at -100 to 100, so the
  // pointer is over one plane only.
  scene(ticket("TicketB", 300));
  auto* other = get<tolvex::RemoveTexture>("TicketB/XRayPlane");
  engine::Input::PressPointer(screenAt({10, 5}, 300));
  frames(3);
  EXPECT_EQ(other->CurrentDots(), 3);
  EXPECT_EQ(erased(*other->CopiedTexture()), block(6, 14, 1, 9));
  EXPECT_EQ(surface->CurrentDots(), 0);
  EXPECT_TRUE(erased(*surface->CopiedTexture()).empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(RemoveTextureTest, ResetShowsTheFullTextureAgainAndReportsAgain) {
  scene();
  engine::Input::PressPointer(screenAt({10, 5}));
  frames(3);
  ASSERT_EQ(reports.size(), 1u);
  // Holding the old copy keeps it alive, so the new texture can't reuse its address and make the
  // comparison below fail by chance.
  const auto scratchedCopy = surface->CopiedTexture();

  surface->Reset();
  EXPECT_NE(surface->CopiedTexture(), scratchedCopy);
  EXPECT_EQ(surface->ScratchMaterial()->MainTexture(), surface->CopiedTexture());
  EXPECT_EQ(surface->ScratchMaterial()->GetColor().a, 1);
  EXPECT_TRUE(erased(*surface->CopiedTexture()).empty());
  EXPECT_EQ(surface->CurrentDots(), 0);

  // The pointer is still held from before the reset, so scratching goes on without a new press,
  // and three more dots bring the second report.
  frames(3);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(clickHits(), 2);
}

TEST_F(RemoveTextureTest, ResetBeforeTheStartChangesNothing) {
  // No frame is stepped after the load, so the component has not started and has no copy yet.
  // Reset must then leave the scene's own material, texture and 0.3 alpha alone.
  load("objects:\n  - name: Listener\n    components: [ReportCounter]\n" + ticket("TicketA", 0));
  auto* renderer = get<engine::Renderer>("TicketA/XRayPlane");
  const auto material = renderer->SharedMaterial();
  const auto texture = material->MainTexture();
  surface = get<tolvex::RemoveTexture>("TicketA/XRayPlane");
  surface->Reset();
  EXPECT_EQ(surface->CopiedTexture(), nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), material);
  EXPECT_EQ(material->MainTexture(), texture);
  EXPECT_EQ(material->GetColor().a, 0.3f);
}

TEST_F(RemoveTextureTest, ATicketThatStartsScratchedNeverReports) {
  scene("", ", scratched: true");
  engine::Input::PressPointer(screenAt({10, 5}));
  // Five frames go well past the third dot, where a fresh ticket would report. The dots are still
  // counted.
  frames(5);
  EXPECT_EQ(surface->CurrentDots(), 5);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(clickHits(), 0);
}

TEST_F(RemoveTextureTest, BoundsToScreenSpaceSpansTheBoxFromItsSmallestCorner) {
  // The default screen is 1080 x 1920, so world (0, 0) shows at (540, 960).
  const engine::Bounds box{{10, 20, 5}, {30, 40, 1}};
  EXPECT_EQ(tolvex::RemoveTexture::BoundsToScreenSpace(box), (engine::Rect{520, 940, 60, 80}));
}

// A ticket shown by a tap's own handler, whose press the frames see only afterwards, does not take that press as
// the start of a scratch, though the pointer is held over it; a press after it scratches.
TEST_F(RemoveTextureTest, ThePressOfTheTapThatShowsTheTicketScratchesNothing) {
  scene();
  engine::GameObject& ticket = *surface->gameObject().Parent();
  ticket.SetActive(false);
  // The press arrives while the ticket is inactive, and the ticket is shown before any frame runs,
  // as happens when a tap handler opens it.
  engine::Input::PressPointer(screenAt({10, 5}));
  ticket.SetActive(true);
  // Three held frames would be enough for a report if the earlier press had armed the ticket.
  frames(3);
  EXPECT_EQ(surface->CurrentDots(), 0);
  engine::Input::ReleasePointer(screenAt({10, 5}));
  frame();
  engine::Input::PressPointer(screenAt({10, 5}));
  frames(3);
  EXPECT_EQ(surface->CurrentDots(), 3);
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
