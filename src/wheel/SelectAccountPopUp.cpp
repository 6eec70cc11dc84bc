/*
 * Builds and scrolls a row of client cards. Show and CheckClients rebuild the row from GetClients,
 * which merges the player's clients with the next levels still to be reached. Update compares the
 * row's scroll offset with the one noted in Show to decide which arrows to display, and
 * ServerTimeUpdate hands the server time to the cards. Rebuilding, arrow updates and time updates
 * are skipped while the root is inactive.
 */
#include "wheel/SelectAccountPopUp.h"

#include <algorithm>
#include <cmath>

#include "content/ClientTable.h"
#include "content/ContentTables.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/Player.h"
#include "wheel/ClientCardPanel.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::ClientStatus;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

bool isActive(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

}  // namespace

SelectAccountPopUp::SelectAccountPopUp() : RootElement("SelectAccountPopUp") {}

void SelectAccountPopUp::Init() {
  RootElement::Init();
  const engine::GameObject& root = *Root();
  _panelAccountItem = &UILookup::Child(root, "ScrollRectPanel/AccountItemContainer/AccountItem");
  _accountItemContainer = &UILookup::Child(root, "ScrollRectPanel/AccountItemContainer");
  _panelArrow1 = &UILookup::Child(root, "Image_Arrow1");
  _panelShadow = &UILookup::Child(root, "Image_Shadow");
  _panelArrow2 = &UILookup::Child(root, "Image_Arrow2");
  _panelShadow1 = &UILookup::Child(root, "Image_Shadow2");
  UILookup::Widget<engine::Button>(root, "Button_Close")
      .onClick.AddListener(WeakTap(this, &SelectAccountPopUp::OnClickClose, "close"));
  // The scene's own card serves only as the template that CheckClients copies.
  setActive(_panelAccountItem, false);
  setActive(_panelArrow1, false);
  setActive(_panelArrow2, false);
}

bool SelectAccountPopUp::visible() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->ActiveSelf();
}

// Example: A open at level 2, B open at level 1 and C closed give open = 2 and top = 1. Only
// position 1 is visited, so B alone gains a next-level entry, and the result can hold four
// entries.
std::vector<Client> SelectAccountPopUp::GetClients(const std::vector<Client>& clients, const ClientTable& table) {
  std::vector<Client> entries(clients.begin(), clients.end());
  const auto open = std::count_if(clients.begin(), clients.end(),
                                  [](const Client& c) { return c.status != ClientStatus::CLOSED; });
  const auto top = std::count_if(clients.begin(), clients.end(), [](const Client& c) { return c.lvl == 2; });
  // Clients open and level up in list order, so positions top..open-1 are the open clients below the top level.
  for (auto i = top; i < open && static_cast<std::size_t>(i) < clients.size(); ++i)
    if (std::optional<Client> next = Client::NextLevelOf(clients[static_cast<std::size_t>(i)], false, table))
      entries.push_back(std::move(*next));

  // Scanning the entries for each table row gives them the table's order. Name and level must both
  // match, so a client's current and next level land on separate rows.
  std::vector<Client> ordered;
  for (const Client& row : table.client)
    for (const Client& entry : entries)
      if (entry.name == row.name && entry.lvl == row.lvl) ordered.push_back(entry);
  // The partition has to be stable, or the table order just built would be lost within the open
  // and closed groups.
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const Client& c) { return c.status != ClientStatus::CLOSED; });
  return ordered;
}

std::vector<Client> SelectAccountPopUp::GetClients() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return {};
  return GetClients(player->clients, ContentTables::Shared().clientTable);
}

std::optional<Client> SelectAccountPopUp::GetNextClient() const {
  // The list is a fresh copy, so its entry can be moved out. The first closed one is also the
  // earliest in table order.
  for (Client& entry : GetClients())
    if (entry.status == ClientStatus::CLOSED) return std::move(entry);
  return std::nullopt;
}

void SelectAccountPopUp::Show() {
  // The base call comes first because CheckClients returns at once unless the root is active.
  RootElement::Show();
  CheckClients();
  // Noted on each showing as the resting offset from which Update measures the scrolling.
  if (const engine::GameObject* content = _accountItemContainer.Get()) _x = content->transform().localPosition.x;
  setActive(_panelArrow2, true);
  setActive(_panelShadow, false);
}

void SelectAccountPopUp::CheckClients() {
  if (!visible()) return;
  // Clearing the list only drops the pointers held here, so the cards are told to destroy
  // themselves first.
  for (const auto& card : _clientsCard) card->Destroy();
  _clientsCard.clear();
  const engine::GameObject* cardTemplate = _panelAccountItem.Get();
  if (cardTemplate == nullptr) return;
  for (const Client& entry : GetClients()) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*cardTemplate, cardTemplate->Parent());
    auto card = ClientCardPanel::Make(*copy, cardTemplate->Parent(), false);
    card->SetInfo(entry, false);
    _clientsCard.push_back(std::move(card));
  }
}

void SelectAccountPopUp::Update() {
  if (!visible() || _clientsCard.empty()) return;
  const engine::GameObject* content = _accountItemContainer.Get();
  if (content == nullptr) return;
  // Absolute values make the distance independent of the offset's sign. With a resting offset of
  // 100 and 4 cards, the end counts as reached beyond 100 + 4 * 267 = 1168 and the start below
  // 110; in between both arrows show.
  const float x0 = std::abs(_x);
  const float p = std::abs(content->transform().localPosition.x);
  const float n = static_cast<float>(_clientsCard.size());
  if (p > x0 + CardWidth * n) {
    // Testing the arrow first means the objects are switched only on arrival at this end, not on
    // each frame spent there. `_panelShadow` goes with `_panelArrow1` and `_panelShadow1` with
    // `_panelArrow2`, so each pair must change together.
    if (isActive(_panelArrow2)) {
      setActive(_panelArrow2, false);
      setActive(_panelShadow1, false);
      setActive(_panelArrow1, true);
      setActive(_panelShadow, true);
    }
  } else if (p < x0 + StartMargin) {
    if (isActive(_panelArrow1)) {
      setActive(_panelArrow1, false);
      setActive(_panelShadow, false);
      setActive(_panelArrow2, true);
      setActive(_panelShadow1, true);
    }
  } else if (!(isActive(_panelArrow1) && isActive(_panelArrow2))) {
    setActive(_panelArrow1, true);
    setActive(_panelArrow2, true);
    setActive(_panelShadow, true);
    setActive(_panelShadow1, true);
  }
}

void SelectAccountPopUp::ServerTimeUpdate(engine::DateTime serverTime) {
  // Hidden cards can miss these updates, since the next Show builds new ones.
  if (!visible()) return;
  for (const auto& card : _clientsCard) card->TimeUpdate(serverTime);
}

void SelectAccountPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_SELECT_ACCOUNT);
}

}  // namespace tolvex
