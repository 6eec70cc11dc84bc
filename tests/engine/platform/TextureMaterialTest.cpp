/*
 * Checks how a texture stores pixels and counts uploads, and how a renderer chooses between a
 * shared material and one of its own. The first GetMaterial call copies the shared material for
 * that renderer, and later calls return the same copy. SharedMaterial reads without making one.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/platform/Material.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

using namespace engine;

namespace {

TEST(TextureTest, PixelsReadBackInEightBitStepsAndUploadsCount) {
  Texture t(4, 3, Color(1, 0, 0, 1), "plane");
  EXPECT_EQ(t.Width(), 4);
  EXPECT_EQ(t.Height(), 3);
  EXPECT_EQ(t.GetPixel(3, 2), Color(1, 0, 0, 1));
  t.SetPixel(0, 0, Color(0.2f, 0.4f, 1.5f, 0.5f));
  const Color c = t.GetPixel(0, 0);
  // The tolerance is half a storage step, the largest error that rounding to 1/255 can cause. For
  // alpha, 0.5 * 255 = 127.5 is stored as 128, hence the exact 128/255 below.
  EXPECT_NEAR(c.r, 0.2f, 0.5f / 255);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.0f) << "stored in steps of 1/255";
  EXPECT_EQ(c.b, 1.0f) << "channels are kept to 0..1";
  EXPECT_EQ(t.GetPixel(1, 0), Color(1, 0, 0, 1)) << "other pixels untouched";

  // SetPixel above did not count as an upload. Apply counts per call, even when no pixel changed
  // in between.
  EXPECT_EQ(t.UploadCount(), 0);
  t.Apply();
  t.Apply();
  EXPECT_EQ(t.UploadCount(), 2);

  // For a 4 by 3 texture x runs 0..3 and y 0..2; each pair lies one step outside a different edge.
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
    EXPECT_THROW(t.GetPixel(x, y), std::out_of_range);
    EXPECT_THROW(t.SetPixel(x, y, Color()), std::out_of_range);
  }
  EXPECT_THROW(Texture(0, 5), std::invalid_argument);
}

// These tests create GameObjects, so they use the engine fixture; the texture test above needs
// none.
class RendererTest : public enginetest::EngineTest {};

TEST_F(RendererTest, OwnMaterialIsMadeOnFirstUseAndNotShared) {
  auto shared = std::make_shared<Material>("shared");
  shared->SetMainTexture(std::make_shared<Texture>(2, 2));
  auto* a = GameObject::Create("A")->AddComponent<Renderer>();
  auto* b = GameObject::Create("B")->AddComponent<Renderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  const auto own = a->GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->GetMaterial(), own) << "made once";
  EXPECT_EQ(own->MainTexture(), shared->MainTexture()) << "the copy shares the texture";
  // The tint goes to the copy alone, although both materials point at the same texture.
  own->SetColor(Color(1, 1, 1, 0.5f));
  EXPECT_EQ(shared->GetColor(), Color::White());
  EXPECT_EQ(b->SharedMaterial(), shared);

  auto* copy = GameObject::Instantiate(a->gameObject(), nullptr)->GetComponent<Renderer>();
  EXPECT_NE(copy->GetMaterial(), own) << "a copied object gets its own material too";
  EXPECT_EQ(copy->GetMaterial()->GetColor(), Color(1, 1, 1, 0.5f));

  auto replacement = std::make_shared<Material>();
  a->SetMaterial(replacement);
  EXPECT_EQ(a->GetMaterial(), replacement) << "a material set as the object's own is used as it is";
}

TEST_F(RendererTest, SceneDataGivesTintAndTexture) {
  eng->Scenes().AddScene("S", R"(
objects:
  - name: Plane
    components:
      - type: Renderer
        color: [1, 1, 1, 0.8]
        texture: {name: ticket, width: 8, height: 4, color: [0, 0.5, 0, 1]}
)");
  eng->LoadFirstScene("S");
  auto* r = GameObject::Find("Plane")->GetComponent<Renderer>();
  const auto& m = r->GetMaterial();
  EXPECT_FLOAT_EQ(m->GetColor().a, 0.8f);
  ASSERT_NE(m->MainTexture(), nullptr);
  EXPECT_EQ(m->MainTexture()->Name(), "ticket");
  EXPECT_EQ(m->MainTexture()->Width(), 8);
  // Pixel (7, 3) is the last of the 8 by 4 texture, so the fill reached the far corner; 0.5 rounds
  // up to 128 as above.
  EXPECT_FLOAT_EQ(m->MainTexture()->GetPixel(7, 3).g, 128 / 255.0f);
}

}  // namespace
