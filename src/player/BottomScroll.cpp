/*
 * Builds the card strip from copies of one template and owns what the cards show. The constructor
 * makes the cards in strip order, lets the installed maker fill each one, then starts the scroll
 * view. The maker must be installed before a strip is built, since it is asked only then.
 */
#include "player/BottomScroll.h"

#include <utility>

#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "player/Player.h"

namespace tolvex {

BottomScroll::CardMaker& BottomScroll::cardMaker() {
  static CardMaker maker;
  return maker;
}

void BottomScroll::SetCardMaker(CardMaker maker) { cardMaker() = std::move(maker); }

BottomScroll::BottomScroll(engine::GameObject& scroll) {
  InfiniteScroll* view = scroll.GetComponent<InfiniteScroll>();
  if (view == nullptr) throw UIObjectMissing(scroll.Path() + " (its InfiniteScroll)");
  _scroll = view;
  engine::GameObject* content = view->Content();
  if (content == nullptr) throw UIObjectMissing(scroll.Path() + "/Content");
  engine::GameObject& cardTemplate = UILookup::Child(scroll, "Panel_Client");
  // The template itself stays hidden; each copy is switched on after it is made.
  cardTemplate.SetActive(false);

  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Without a player the loop still makes the two competition cards; with 3 clients it runs from
  // -2 to 2, five cards.
  const int32_t clients = player ? static_cast<int32_t>(player->clients.size()) : 0;
  for (int32_t num = RealStockCard; num < clients; ++num) {
    engine::GameObject* card = engine::GameObject::Instantiate(cardTemplate, content);
    card->SetActive(true);
    Panel panel{engine::Ref<engine::GameObject>(card), nullptr};
    if (cardMaker()) panel.content = cardMaker()(*card, num);
    _panels.push_back(std::move(panel));
  }
  view->Init();
}

void BottomScroll::DoMove(bool isStartMove) {
  if (InfiniteScroll* view = _scroll.Get()) view->move = isStartMove;
}

void BottomScroll::Dispose() {
  DoMove(false);
  // A card has no content when no maker was installed or the maker returned null.
  for (Panel& panel : _panels)
    if (panel.content) panel.content->Dispose();
  _panels.clear();
}

std::vector<engine::GameObject*> BottomScroll::Cards() const {
  std::vector<engine::GameObject*> cards;
  for (const Panel& panel : _panels) cards.push_back(panel.object.Get());
  return cards;
}

}  // namespace tolvex
