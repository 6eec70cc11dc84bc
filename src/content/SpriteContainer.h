#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Item.h"
#include "core/Enumerators.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace tolvex {

class ItemTable;

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The two pictures of one vanity item: in popups and on the graph marker, and in the office.
struct ItemSprites {
  SpritePtr sprite;
  SpritePtr HomeSprite;
};

// A client's pictures by mood, and the picture of the client's next level.
struct ClientCardModSprites {
  SpritePtr happy;
  SpritePtr normal;
  SpritePtr sad;
  SpritePtr next;
};

// Every picture the pages, tiles and popups show, set in scene data, and the lookups that pick
// one. It sits among the app entry object's children and lives as long as it, across scenes;
// everyone reaches it as Main::Instance()->spritesContainer.
//
// Scene data: each sprite is a name of the sprite manifest; an item entry is
// {sprite: NAME, HomeSprite: NAME}, a client entry {happy, normal, sad, next}; a missing name is
// no picture. `dollarTemplate` and `Sparkles` are paths, relative to this object, of the two
// templates.
class SpriteContainer : public engine::Component {
 public:
  static constexpr std::size_t HomeItemCount = 5;
  using HomeItems = std::array<Item*, HomeItemCount>;

  void Configure(const engine::Properties& settings) override;

  // Per level of each vanity kind (index = level), then one last entry for owning nothing.
  std::vector<ItemSprites> shoesSprites, carSprites, watchSprites, houseSprites, girlfriendSprites;
  // The assistant's moods: 0 neutral, 1 gain, 2 large gain, 3 loss, 4 large loss.
  std::vector<SpritePtr> goldieSprites;
  // Company logos by CompanyName.
  std::vector<SpritePtr> stock;
  // 0 loss, 1 neutral, 2 gain.
  std::vector<SpritePtr> graphState;
  // By client index (ClientIndex): the client card, the client information popup, the strip card.
  std::vector<ClientCardModSprites> ClientCard, ClientInfo, BottomScrollCards;
  // The two availability marks of the next-item popup.
  std::vector<SpritePtr> nextItem;
  // By BonusNames.
  std::vector<SpritePtr> bonuses;
  // By TournamentPrizeType.
  std::vector<SpritePtr> prizes;
  // Inbox e-mail icons by client index; entry 5 for messages from no client.
  std::vector<ClientCardModSprites> iconsMessageClient;
  // Inbox voicemail icons by client index.
  std::vector<SpritePtr> iconsRedMessageClient;
  // How locked pictures are drawn.
  engine::ImageMaterial greyscale = engine::ImageMaterial::Greyscale;

  // One flying dollar bill: an image child "DollarImage" and an inactive particle child
  // "GlowParticle". Null when the scene lacks it.
  engine::GameObject* dollarTemplate() const;
  // The sparkles of the strip's cards.
  engine::GameObject* Sparkles() const;

  // The catalogue row of that kind and level (the last one, when several match) with its two
  // pictures attached to the row itself. Nothing at or past the kind's last level entry, and
  // nothing without a row; a level below 0 takes the owning-nothing entry.
  Item* GetItem(Enumerators::ItemType itemType, int32_t lvl);
  // The popup picture of the kind's entry `lvl`; nothing for a kind outside the five or an entry
  // the list lacks.
  SpritePtr GetItemSprite(int32_t lvl, Enumerators::ItemType itemType) const;
  // The client card by mood; nothing for a mood other than HAPPY, NORMAL and SAD.
  SpritePtr GetClientCardModSprite(std::string_view name, Enumerators::ClientMod mod) const;
  // The client information picture by mood, or with `next` the next level's picture.
  SpritePtr GetClientInfoModSprite(std::string_view name, Enumerators::ClientMod mod, bool next) const;
  SpritePtr GetLogo(Enumerators::CompanyName companyName) const;
  // The scale of a company's logo image; (0, 0, 0) outside the eleven companies.
  static engine::Vector3 GetLogoSize(Enumerators::CompanyName companyName);
  // GetItem of SHOES, CAR, WATCH, HOUSE and GIRLFRIEND at these levels, in that order.
  HomeItems GetHomeItems(int32_t shoes, int32_t car, int32_t watch, int32_t house, int32_t girlfriend);

  // The index of the per-client lists: "Bob" 0, "Margaret" 1, "Dave" 2, "Dr. Barry" 3, "Lyle" 4,
  // any other name 0.
  static std::size_t ClientIndex(std::string_view name);

  // The catalogue GetItem reads and attaches pictures to (the shared content tables unless set).
  void SetItemTable(ItemTable* table) { _items = table; }

 private:
  const std::vector<ItemSprites>* spritesOf(Enumerators::ItemType itemType) const;
  ItemTable& items() const;

  std::string _dollarTemplatePath;
  std::string _sparklesPath;
  ItemTable* _items = nullptr;
};

}  // namespace tolvex
