#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/InfiniteScroll.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// The strip of cards at the bottom of the home, trade wheel, personal-trade and competition pages:
// one card for the real-stock competition (number -2), one for the contest (-1) and one for each of
// the player's clients (0 up, their index in the record), each a copy of the strip's card template
// "Panel_Client" under the scroll view's "Content". It lives as long as its page: built in the
// page's Init, set moving 1 s after each Show, disposed with the page.
class BottomScroll {
 public:
  // What a card shows and does; the strip disposes it with itself.
  class Card {
   public:
    virtual ~Card() = default;
    virtual void Dispose() = 0;
  };
  // Fills the shown copy of the template for the card `num`.
  using CardMaker = std::function<std::unique_ptr<Card>(engine::GameObject& card, int32_t num)>;
  static constexpr int32_t RealStockCard = -2;
  static constexpr int32_t ContestCard = -1;

  // The part that draws the cards installs their maker once; without one the cards stay plain copies.
  static void SetCardMaker(CardMaker maker);

  // Builds the strip on `scroll` (an InfiniteScroll with "Content" and the template as children).
  // Throws UIObjectMissing when the scene lacks one of them.
  explicit BottomScroll(engine::GameObject& scroll);
  BottomScroll(const BottomScroll&) = delete;
  BottomScroll& operator=(const BottomScroll&) = delete;
  ~BottomScroll() = default;

  // Switches the automatic scrolling on or off.
  void DoMove(bool isStartMove);
  // Stops the strip, disposes every card and forgets them.
  void Dispose();

  // The cards' objects in strip order (some may be gone with their scene).
  std::vector<engine::GameObject*> Cards() const;

 private:
  struct Panel {
    engine::Ref<engine::GameObject> object;
    std::unique_ptr<Card> content;
  };

  static CardMaker& cardMaker();

  engine::Ref<InfiniteScroll> _scroll;
  std::vector<Panel> _panels;
};

}  // namespace tolvex
