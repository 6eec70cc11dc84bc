/*
 * Checks the container that maps items, clients and companies to their pictures, using the scene
 * data the fixture loads. Item lookups combine two sources: the row comes from the shared item
 * table and the pictures from the scene's list for that kind, which GetItem attaches to the row.
 * The player service reaches the same lookups through GetHomeItems. Requests out of range must
 * give null, an empty picture or a fallback, whereas malformed scene data must make Configure
 * throw.
 */
#include "content/SpriteContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "SpriteFixture.h"
#include "content/ContentTables.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "player/Player.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/SpriteManifest.h"

namespace {

using tolvex::SpriteContainer;
using tolvex::SpritePtr;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::CompanyName;
using tolvex::Enumerators::ItemType;

// Turns an absent picture into text, so tables of cases can expect "(none)" and a null pointer is
// not dereferenced.
std::string name(const SpritePtr& sprite) { return sprite ? sprite->Name() : "(none)"; }

class SpriteContainerTest : public contenttest::SpriteSceneTest {
 protected:
  void SetUp() override {
    SpriteSceneTest::SetUp();
    loadSpriteScene();
  }
};

TEST_F(SpriteContainerTest, TheAppEntryFindsTheLookupsAndEveryPictureIsInTheManifest) {
  SpriteContainer& s = sprites();
  const engine::SpriteManifest manifest = engine::SpriteManifest::Load(TOLVEX_ASSETS_DIR);
  int checked = 0;
  auto known = [&](const SpritePtr& sprite) {
    // Absent pictures are legitimate, for instance in the owning-nothing entries, so they are
    // passed over and not counted.
    if (!sprite) return;
    ++checked;
    EXPECT_TRUE(manifest.IsKnown(sprite->Name())) << sprite->Name();
  };
  for (const auto* list : {&s.shoesSprites, &s.carSprites, &s.watchSprites, &s.houseSprites, &s.girlfriendSprites})
    for (const auto& entry : *list) known(entry.sprite), known(entry.HomeSprite);
  for (const auto* list : {&s.ClientCard, &s.ClientInfo, &s.BottomScrollCards, &s.iconsMessageClient})
    for (const auto& entry : *list) known(entry.happy), known(entry.normal), known(entry.sad), known(entry.next);
  for (const auto* list : {&s.goldieSprites, &s.stock, &s.graphState, &s.nextItem, &s.bonuses, &s.prizes,
                           &s.iconsRedMessageClient})
    for (const auto& sprite : *list) known(sprite);
  // Without a minimum, empty lists would pass the manifest check unnoticed.
  EXPECT_GT(checked, 150);
  EXPECT_EQ(s.goldieSprites.size(), 5u);
  EXPECT_EQ(s.stock.size(), 11u);
  EXPECT_EQ(s.iconsMessageClient.size(), 6u) << "entry 5 is for messages from no client";
  ASSERT_NE(s.dollarTemplate(), nullptr);
  EXPECT_NE(s.dollarTemplate()->FindChild("DollarImage"), nullptr);
  // The glow is off in the template itself, so a copy shows it only when something switches it on.
  EXPECT_FALSE(s.dollarTemplate()->FindChild("GlowParticle")->ActiveSelf());
  EXPECT_NE(s.Sparkles(), nullptr);
}

// Each kind's list has one entry per catalogue level and the owning-nothing entry last.
TEST_F(SpriteContainerTest, GetItemAttachesTheLevelsPicturesToTheTableRowWithinTheListsRange) {
  struct Case {
    ItemType kind;
    int32_t level;
    const char* sprite;  // nullptr: no item
    const char* home;
  };
  // The car list has eight entries, levels 0 to 6 and the owning-nothing entry at index 7. Level
  // -1 leads to that last entry, but asking for level 7 directly must be refused although the
  // index exists.
  const Case cases[] = {
      {ItemType::CAR, -1, "(none)", "home_car_none"},  // the "none" row gets the last entry, which has no popup picture
      {ItemType::CAR, 0, "item_car_0", "home_car_0"},
      {ItemType::CAR, 6, "item_car_6", "home_car_6"},
      {ItemType::CAR, 7, nullptr, nullptr},  // length - 1
      {ItemType::SHOES, 7, "item_shoes_7", "home_shoes_7"},
      {ItemType::SHOES, 8, nullptr, nullptr},
      {ItemType::GIRLFRIEND, 5, "item_girlfriend_5", "home_girlfriend_5"},
      {ItemType::GIRLFRIEND, -1, "(none)", "home_girlfriend_none"},
      {ItemType::GIRLFRIEND, 6, nullptr, nullptr},
      {ItemType::WATCH, 99, nullptr, nullptr},
      {ItemType::HOUSE, -2, nullptr, nullptr},  // no row stands for it
      {static_cast<ItemType>(7), 0, nullptr, nullptr},
  };
  // GetItem writes into this shared table, so the pictures stay attached for later lookups in the
  // same process.
  tolvex::ItemTable& table = tolvex::ContentTables::Shared().itemTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " level " + std::to_string(c.level));
    tolvex::Item* item = sprites().GetItem(c.kind, c.level);
    if (c.sprite == nullptr) {
      EXPECT_EQ(item, nullptr);
      // For a refused level there is nothing more to compare, and going on would dereference null.
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, table.ItemOf(c.kind, c.level)) << "the row itself, not a copy";
    EXPECT_EQ(name(item->sprite), c.sprite);
    EXPECT_EQ(name(item->HomeSprite), c.home);
    // A fresh lookup in the table must show the picture too, which proves that it was stored in
    // the row and not only in the returned object.
    EXPECT_EQ(name(table.ItemOf(c.kind, c.level)->HomeSprite), c.home);
  }

  // Arguments and results both run shoes, car, watch, house, girlfriend. A refused kind leaves
  // null in its own place and does not shift the others.
  const auto home = sprites().GetHomeItems(2, -1, 0, 6, 6);
  EXPECT_EQ(name(home[0]->sprite), "item_shoes_2");
  EXPECT_EQ(name(home[1]->HomeSprite), "home_car_none");
  EXPECT_EQ(home[2]->itemType, ItemType::WATCH);
  EXPECT_EQ(name(home[3]->sprite), "item_house_6");
  EXPECT_EQ(home[4], nullptr) << "girlfriend level 6 is past the last";
}

TEST_F(SpriteContainerTest, ThePlayerServicesHomeItemsComeThroughTheLookups) {
  client().InitServices();  // offline: the default record, which owns every level-0 item
  auto& player = *tolvex::MM::PlayerManager().Player();
  // Set after InitServices(), which supplies the player record. One kind is then not owned and one
  // lies past its list, while the other three stay at level 0.
  player.GirlfriendLevel = -1;
  player.HouseLevel = 7;
  const auto items = tolvex::MM::PlayerManager().GetHomeItems();
  // Index 3 is left out because the house is expected to be null; the others must exist before
  // they are dereferenced.
  ASSERT_TRUE(items[0] && items[1] && items[2] && items[4]);
  EXPECT_EQ(name(items[0]->sprite), "item_shoes_0");
  EXPECT_EQ(name(items[2]->HomeSprite), "home_watch_0");
  EXPECT_FALSE(items[3]) << "house level 7 is past the list";
  EXPECT_EQ(name(items[4]->sprite), "(none)");
  EXPECT_EQ(name(items[4]->HomeSprite), "home_girlfriend_none");
}

TEST_F(SpriteContainerTest, ItemSpriteClientPicturesAndLogos) {
  const SpriteContainer& s = sprites();
  // The level comes first here, while GetItem takes the kind first.
  EXPECT_EQ(name(s.GetItemSprite(3, ItemType::WATCH)), "item_watch_3");
  // Index 7 is within the watch list, unlike 8, so this empty result comes from the entry and not
  // from the range check. Level -1 is not redirected to the last entry as it is in GetItem.
  EXPECT_EQ(name(s.GetItemSprite(7, ItemType::WATCH)), "(none)") << "the owning-nothing entry has no popup picture";
  EXPECT_EQ(name(s.GetItemSprite(8, ItemType::WATCH)), "(none)");
  EXPECT_EQ(name(s.GetItemSprite(-1, ItemType::WATCH)), "(none)");
  EXPECT_EQ(name(s.GetItemSprite(0, static_cast<ItemType>(5))), "(none)");

  struct ClientCase {
    const char* client;
    ClientMod mod;
    const char* card;
    const char* info;
  };
  // An unknown name gets Bob's pictures for the requested mood, and a difference in case already
  // makes a name unknown. An unknown mood gives no picture, even for a known client.
  const ClientCase clients[] = {
      {"Bob", ClientMod::HAPPY, "client_card_bob_happy", "client_info_bob_happy"},
      {"Margaret", ClientMod::NORMAL, "client_card_margaret_normal", "client_info_margaret_normal"},
      {"Dave", ClientMod::SAD, "client_card_dave_sad", "client_info_dave_sad"},
      {"Dr. Barry", ClientMod::HAPPY, "client_card_dr_barry_happy", "client_info_dr_barry_happy"},
      {"Lyle", ClientMod::SAD, "client_card_lyle_sad", "client_info_lyle_sad"},
      {"Nobody", ClientMod::NORMAL, "client_card_bob_normal", "client_info_bob_normal"},
      {"margaret", ClientMod::SAD, "client_card_bob_sad", "client_info_bob_sad"},  // names match exactly
      {"Lyle", static_cast<ClientMod>(3), "(none)", "(none)"},
  };
  for (const ClientCase& c : clients) {
    SCOPED_TRACE(c.client);
    EXPECT_EQ(name(s.GetClientCardModSprite(c.client, c.mod)), c.card);
    EXPECT_EQ(name(s.GetClientInfoModSprite(c.client, c.mod, false)), c.info);
  }
  // With the last argument true the mood is not used: value 3, which has no picture of its own,
  // still yields the "next" one. The fallback to Bob applies here as well.
  EXPECT_EQ(name(s.GetClientInfoModSprite("Dave", static_cast<ClientMod>(3), true)), "client_info_dave_next");
  EXPECT_EQ(name(s.GetClientInfoModSprite("Someone", ClientMod::HAPPY, true)), "client_info_bob_next");

  EXPECT_EQ(name(s.GetLogo(CompanyName::TRAIN)), "logo_train");
  EXPECT_EQ(name(s.GetLogo(static_cast<CompanyName>(11))), "(none)");
  // One factor per company, in the order of the enumerator values 0 to 10. It scales width and
  // height alike, and depth stays 1.
  const float sizes[] = {1.4f, 1.3f, 1.4f, 1.4f, 1.6f, 1.2f, 1.6f, 1.1f, 1.4f, 1.9f, 1.2f};
  for (int company = 0; company < 11; ++company)
    EXPECT_EQ(SpriteContainer::GetLogoSize(static_cast<CompanyName>(company)),
              engine::Vector3(sizes[company], sizes[company], 1))
        << company;
  // Outside that range the size is zero in all three directions, checked just past both ends.
  EXPECT_EQ(SpriteContainer::GetLogoSize(static_cast<CompanyName>(11)), engine::Vector3(0, 0, 0));
  EXPECT_EQ(SpriteContainer::GetLogoSize(static_cast<CompanyName>(-1)), engine::Vector3(0, 0, 0));
}

TEST(SpriteContainerData, MalformedSceneDataIsRefused) {
  // The snippets break the data in different ways, such as plain text where a list belongs, an
  // unknown key inside an entry, or a bare name where an entry needs fields.
  for (const char* yaml : {"stock: logo_tv", "ClientCard: [{happy: a, angry: b}]", "shoesSprites: [item_shoes_0]",
                           "greyscale: sepia", "sprites: []"}) {
    // A new container for each snippet, so nothing left over from a refused one can influence the
    // next.
    SpriteContainer container;
    EXPECT_THROW(container.Configure(engine::Properties::ParseYaml(yaml)), std::runtime_error) << yaml;
  }
}

}  // namespace
