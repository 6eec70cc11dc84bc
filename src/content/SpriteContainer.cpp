/*
 * Turns scene settings into picture lists and answers lookups by kind, level, client, mood or
 * company. Configure must run first, as until then the lists are empty and the lookups find no
 * picture. Malformed settings throw while loading, whereas a lookup outside a list mostly yields
 * null, so callers must expect null. GetItem is the one lookup that writes: it attaches pictures
 * to the catalogue row it returns, and GetHomeItems does so for five kinds.
 */
#include "content/SpriteContainer.h"

#include <stdexcept>

#include "content/ContentTables.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

using Enumerators::ClientMod;
using Enumerators::CompanyName;
using Enumerators::ItemType;

namespace {

// Null and empty text both mean no picture, while a list or map throws. `where` only serves the
// error text.
SpritePtr readSprite(const engine::Properties& value, const std::string& where) {
  if (value.IsNull()) return nullptr;
  if (!value.IsScalar()) throw std::runtime_error("SpriteContainer: " + where + " must be a sprite name");
  if (value.AsString().empty()) return nullptr;
  return std::make_shared<engine::Sprite>(value.AsString());
}

// Lets a missing key through as null and throws only when a value is present but not a list.
const engine::Properties& listOf(const engine::Properties& settings, const char* key) {
  const engine::Properties& list = settings[key];
  if (!list.IsNull() && !list.IsList()) throw std::runtime_error(std::string("SpriteContainer: ") + key + " must be a list");
  return list;
}

// An entry without a picture still takes its place as a null pointer, so later entries keep their
// index.
std::vector<SpritePtr> readSprites(const engine::Properties& settings, const char* key) {
  std::vector<SpritePtr> out;
  for (const engine::Properties& item : listOf(settings, key).Items()) out.push_back(readSprite(item, key));
  return out;
}

// Tests for a map first, because the key check and the reads by field name need one.
void checkEntry(const engine::Properties& entry, const char* key, std::initializer_list<std::string_view> fields) {
  if (!entry.IsMap()) throw std::runtime_error(std::string("SpriteContainer: the entries of ") + key + " are maps");
  engine::CheckSettingKeys(entry, std::string("SpriteContainer ") + key, fields);
}

std::vector<ItemSprites> readItemSprites(const engine::Properties& settings, const char* key) {
  std::vector<ItemSprites> out;
  for (const engine::Properties& entry : listOf(settings, key).Items()) {
    checkEntry(entry, key, {"sprite", "HomeSprite"});
    out.push_back({readSprite(entry["sprite"], key), readSprite(entry["HomeSprite"], key)});
  }
  return out;
}

std::vector<ClientCardModSprites> readClientSprites(const engine::Properties& settings, const char* key) {
  std::vector<ClientCardModSprites> out;
  for (const engine::Properties& entry : listOf(settings, key).Items()) {
    checkEntry(entry, key, {"happy", "normal", "sad", "next"});
    out.push_back({readSprite(entry["happy"], key), readSprite(entry["normal"], key), readSprite(entry["sad"], key),
                   readSprite(entry["next"], key)});
  }
  return out;
}

// The return after the switch catches a value cast from a number outside the three moods.
SpritePtr byMood(const ClientCardModSprites& sprites, ClientMod mod) {
  switch (mod) {
    case ClientMod::HAPPY: return sprites.happy;
    case ClientMod::NORMAL: return sprites.normal;
    case ClientMod::SAD: return sprites.sad;
  }
  return nullptr;
}

// The index is signed and 64 bits wide so that a level of -1 is caught here instead of turning
// into a huge unsigned position. The pointer is valid only until the list changes.
template <class T>
const T* entryAt(const std::vector<T>& list, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void SpriteContainer::Configure(const engine::Properties& settings) {
  // Keys are checked before any member is assigned. A setting read below must also be named in
  // this list.
  engine::CheckSettingKeys(settings, "SpriteContainer",
                           {"shoesSprites", "carSprites", "watchSprites", "houseSprites", "girlfriendSprites",
                            "goldieSprites", "stock", "graphState", "ClientCard", "ClientInfo", "BottomScrollCards",
                            "nextItem", "bonuses", "prizes", "iconsMessageClient", "iconsRedMessageClient",
                            "greyscale", "dollarTemplate", "Sparkles", "enabled"});
  shoesSprites = readItemSprites(settings, "shoesSprites");
  carSprites = readItemSprites(settings, "carSprites");
  watchSprites = readItemSprites(settings, "watchSprites");
  houseSprites = readItemSprites(settings, "houseSprites");
  girlfriendSprites = readItemSprites(settings, "girlfriendSprites");
  goldieSprites = readSprites(settings, "goldieSprites");
  stock = readSprites(settings, "stock");
  graphState = readSprites(settings, "graphState");
  ClientCard = readClientSprites(settings, "ClientCard");
  ClientInfo = readClientSprites(settings, "ClientInfo");
  BottomScrollCards = readClientSprites(settings, "BottomScrollCards");
  nextItem = readSprites(settings, "nextItem");
  bonuses = readSprites(settings, "bonuses");
  prizes = readSprites(settings, "prizes");
  iconsMessageClient = readClientSprites(settings, "iconsMessageClient");
  iconsRedMessageClient = readSprites(settings, "iconsRedMessageClient");
  greyscale = engine::ReadChoice(settings, "SpriteContainer", "greyscale", {"greyscale", "normal"}) == 0
                  ? engine::ImageMaterial::Greyscale
                  : engine::ImageMaterial::Normal;
  // Only the paths are kept; the templates are searched for at each call, so they need not exist
  // yet.
  _dollarTemplatePath = settings.String("dollarTemplate");
  _sparklesPath = settings.String("Sparkles");
  SetEnabled(settings.Bool("enabled", true));
}

// Without an owner there is no object to start the relative search from, so that is tested before
// gameObject() is used.
engine::GameObject* SpriteContainer::dollarTemplate() const {
  if (Owner() == nullptr || _dollarTemplatePath.empty()) return nullptr;
  return engine::FindObjectFrom(gameObject(), _dollarTemplatePath);
}

engine::GameObject* SpriteContainer::Sparkles() const {
  if (Owner() == nullptr || _sparklesPath.empty()) return nullptr;
  return engine::FindObjectFrom(gameObject(), _sparklesPath);
}

// The table given to SetItemTable is not owned and must outlive its use here; null falls back to
// the shared one.
ItemTable& SpriteContainer::items() const { return _items != nullptr ? *_items : ContentTables::Shared().itemTable; }

const std::vector<ItemSprites>* SpriteContainer::spritesOf(ItemType itemType) const {
  switch (itemType) {
    case ItemType::SHOES: return &shoesSprites;
    case ItemType::CAR: return &carSprites;
    case ItemType::WATCH: return &watchSprites;
    case ItemType::HOUSE: return &houseSprites;
    case ItemType::GIRLFRIEND: return &girlfriendSprites;
  }
  return nullptr;
}

// The pictures are written into the table's own row, so every holder of that row sees them.
// ItemTable::OverwriteItems drops them again, after which this must be called anew.
Item* SpriteContainer::GetItem(ItemType itemType, int32_t lvl) {
  Item* item = items().ItemOf(itemType, lvl);
  const std::vector<ItemSprites>* sprites = spritesOf(itemType);
  if (item == nullptr || sprites == nullptr) return item;
  // The last entry stands for owning nothing and cannot be asked for by its index. With 8 entries
  // `last` is 7: level 6 takes entry 6, level 7 gives null and level -1 takes entry 7.
  const int64_t last = static_cast<int64_t>(sprites->size()) - 1;
  if (lvl >= last) return nullptr;
  const ItemSprites& entry = (*sprites)[static_cast<std::size_t>(lvl < 0 ? last : lvl)];
  item->sprite = entry.sprite;
  item->HomeSprite = entry.HomeSprite;
  return item;
}

// Leaves the catalogue alone and indexes the list directly, so unlike GetItem it returns the
// owning-nothing picture for the last index and null for -1.
SpritePtr SpriteContainer::GetItemSprite(int32_t lvl, ItemType itemType) const {
  const std::vector<ItemSprites>* sprites = spritesOf(itemType);
  if (sprites == nullptr) return nullptr;
  const ItemSprites* entry = entryAt(*sprites, lvl);
  return entry != nullptr ? entry->sprite : nullptr;
}

// The match is exact and case-sensitive. The order of the names must follow the client lists in
// the scene data, and an unknown name shares Bob's pictures.
std::size_t SpriteContainer::ClientIndex(std::string_view name) {
  static constexpr std::string_view names[] = {"Bob", "Margaret", "Dave", "Dr. Barry", "Lyle"};
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (name == names[i]) return i;
  return 0;
}

SpritePtr SpriteContainer::GetClientCardModSprite(std::string_view name, ClientMod mod) const {
  const ClientCardModSprites* entry = entryAt(ClientCard, static_cast<int64_t>(ClientIndex(name)));
  return entry != nullptr ? byMood(*entry, mod) : nullptr;
}

// With `next` set the mood is ignored.
SpritePtr SpriteContainer::GetClientInfoModSprite(std::string_view name, ClientMod mod, bool next) const {
  const ClientCardModSprites* entry = entryAt(ClientInfo, static_cast<int64_t>(ClientIndex(name)));
  if (entry == nullptr) return nullptr;
  return next ? entry->next : byMood(*entry, mod);
}

// The enum's number is the list position, so the order of `stock` in the scene data must follow
// CompanyName.
SpritePtr SpriteContainer::GetLogo(CompanyName companyName) const {
  const SpritePtr* entry = entryAt(stock, static_cast<int64_t>(companyName));
  return entry != nullptr ? *entry : nullptr;
}

// Width and height share one factor, which keeps the logo's proportions; depth stays 1.
engine::Vector3 SpriteContainer::GetLogoSize(CompanyName companyName) {
  float x = 0.0f;
  switch (companyName) {
    case CompanyName::AIRLINES:
    case CompanyName::COFFE:
    case CompanyName::COLA:
    case CompanyName::SMOKES: x = 1.4f; break;
    case CompanyName::BANK: x = 1.3f; break;
    case CompanyName::TUNA:
    case CompanyName::OFFICE: x = 1.6f; break;
    case CompanyName::MOTORS:
    case CompanyName::TV: x = 1.2f; break;
    case CompanyName::OIL: x = 1.1f; break;
    case CompanyName::TRAIN: x = 1.9f; break;
    default: return {0.0f, 0.0f, 0.0f};
  }
  return {x, x, 1.0f};
}

// An element is null when GetItem finds nothing for that kind, so each needs its own test.
SpriteContainer::HomeItems SpriteContainer::GetHomeItems(int32_t shoes, int32_t car, int32_t watch, int32_t house,
                                                         int32_t girlfriend) {
  return {GetItem(ItemType::SHOES, shoes), GetItem(ItemType::CAR, car), GetItem(ItemType::WATCH, watch),
          GetItem(ItemType::HOUSE, house), GetItem(ItemType::GIRLFRIEND, girlfriend)};
}

}  // namespace tolvex
