/*
 * Drives a horizontal strip of cards through a small scripted scene and checks which cards it
 * makes, how they run and recycle, how a drag holds them and what a destroyed card does to the
 * rest. The fixture builds the scene and installs a card maker first; the maker notes each number
 * in made, and each card notes its own in disposed. A test settles the player's clients before it
 * constructs the strip, because the constructor makes the cards at once. After that it steps
 * frames and reads the cards' positions.
 */
#include "player/BottomScroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerManagerFixture.h"
#include "core/UIObjectMissing.h"
#include "engine/input/UIInput.h"
#include "game/GameRegistration.h"

namespace {

using tolvex::BottomScroll;

// A strip whose cards stand 100 apart; the test installs a card maker that records the numbers.
class BottomScrollTest : public playertest::PlayerManagerTest {
 protected:
  class RecordedCard : public BottomScroll::Card {
   public:
    RecordedCard(std::vector<int>& disposed, int num) : _disposed(disposed), _num(num) {}
    void Dispose() override { _disposed.push_back(_num); }

   private:
    std::vector<int>& _disposed;
    int _num;
  };

  void SetUp() override {
    PlayerManagerTest::SetUp();
    tolvex::RegisterGameComponents();
    start(false);
    loadScene("Strip", R"(
objects:
  - name: EventSystem
    components: [EventSystem]
  - name: Canvas
    children:
      - name: ScrollRect_BtmInfo
        size: [1000, 200]
        components: [{type: InfiniteScroll, cellWidth: 100}]
        children:
          - name: Content
          - name: Panel_Client
            size: [90, 90]
            components: [Button]
)");
    // The maker is static and captures this fixture, so it has to be in place before a strip is
    // constructed and is cleared again in TearDown.
    BottomScroll::SetCardMaker([this](engine::GameObject& card, int32_t num) {
      made.push_back(num);
      card.SetName("Card " + std::to_string(num));
      return std::make_unique<RecordedCard>(disposed, num);
    });
  }
  void TearDown() override {
    BottomScroll::SetCardMaker({});
    PlayerManagerTest::TearDown();
  }

  // The offline start installs a record with five clients; these tests want none.
  static void withoutClients() {
    if (const auto player = tolvex::MM::PlayerManager().Player()) player->clients.clear();
  }
  static engine::GameObject& strip() { return *engine::GameObject::Find("Canvas/ScrollRect_BtmInfo"); }
  // Dereferences each card, so it can't be used once a card has been destroyed: Cards() then holds
  // a null in that place.
  std::vector<float> xs() const {
    std::vector<float> out;
    for (engine::GameObject* card : scroll->Cards()) out.push_back(card->transform().anchoredPosition.x);
    return out;
  }
  // The cards' names in the content's child order.
  static std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const auto& child : strip().FindChild("Content")->Children()) out.push_back(child->Name());
    return out;
  }
  void frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) frame(seconds);
  }

  // Declared before scroll so that they outlive it: members are destroyed in reverse order, and
  // the cards hold a reference to disposed.
  std::vector<int> made;
  std::vector<int> disposed;
  std::unique_ptr<BottomScroll> scroll;
};

TEST_F(BottomScrollTest, ContestAndRealStockCardsThenOneCardPerClient) {
  manager().SetPlayer(block());
  ASSERT_EQ(tolvex::MM::PlayerManager().Player()->clients.size(), 5u);
  scroll = std::make_unique<BottomScroll>(strip());
  // The two fixed cards take -2 and -1, so a client's card number is its index in the client list,
  // here 0 to 4.
  EXPECT_EQ(made, (std::vector<int>{-2, -1, 0, 1, 2, 3, 4}));
  EXPECT_FALSE(strip().FindChild("Panel_Client")->ActiveSelf()) << "the template is hidden";
  EXPECT_EQ(order(), (std::vector<std::string>{"Card -2", "Card -1", "Card 0", "Card 1", "Card 2", "Card 3", "Card 4"}));
  EXPECT_EQ(xs(), (std::vector<float>{0, 100, 200, 300, 400, 500, 600}));
  for (engine::GameObject* card : scroll->Cards()) EXPECT_TRUE(card->ActiveInHierarchy());

  scroll->DoMove(true);
  scroll->Dispose();
  // The cards are disposed in the order in which they were made. The strip was set running just
  // before, so a step after Dispose would show as a first card left of 0.
  EXPECT_EQ(disposed, made);
  EXPECT_TRUE(scroll->Cards().empty());
  frames(3);
  EXPECT_EQ(strip().FindChild("Content")->Children()[0]->transform().anchoredPosition.x, 0) << "disposed, it stands";
}

TEST_F(BottomScrollTest, WithoutClientsTwoCardsAndWithoutItsObjectsAClearFailure) {
  withoutClients();
  scroll = std::make_unique<BottomScroll>(strip());
  EXPECT_EQ(made, (std::vector<int>{-2, -1}));
  // Content is empty here, with neither a card holder nor a template below it, so the constructor
  // throws.
  EXPECT_THROW({ BottomScroll bad(*strip().FindChild("Content")); }, tolvex::UIObjectMissing);
}

// 10 a frame to the left, whatever the frame's length; a card more than a cell past the left end
// goes to the right end.
TEST_F(BottomScrollTest, RunsLeftBySpeedPerFrameAndRecyclesTheCardsThatLeave) {
  withoutClients();
  scroll = std::make_unique<BottomScroll>(strip());  // two cards: a row 200 long
  frames(5);
  EXPECT_EQ(xs(), (std::vector<float>{0, 100})) << "standing until DoMove";
  scroll->DoMove(true);
  frame(1.0 / 60);
  frame(0.25);
  EXPECT_EQ(xs(), (std::vector<float>{-20, 80}));
  frames(8);
  // Ten steps of 10 bring the first card to -100, exactly one cell past the end, and that is not
  // yet far enough to recycle it.
  EXPECT_EQ(xs(), (std::vector<float>{-100, 0}));
  frame();
  // The eleventh step takes the first card to -110; adding the row's length of 200 puts it at 90,
  // one cell to the right of the other card at -10.
  EXPECT_EQ(xs(), (std::vector<float>{90, -10})) << "the first card went round to the right end";
  // Recycling changes the child order under Content but not the order of Cards(): xs() still lists
  // Card -2 first.
  EXPECT_EQ(order(), (std::vector<std::string>{"Card -1", "Card -2"}));
  scroll->DoMove(false);
  frames(3);
  EXPECT_EQ(xs(), (std::vector<float>{90, -10}));
}

TEST_F(BottomScrollTest, ADragPausesTheStripUntilOneSecondAfterItEnds) {
  manager().SetPlayer(block());
  scroll = std::make_unique<BottomScroll>(strip());
  scroll->DoMove(true);
  frames(2);
  ASSERT_EQ(xs()[0], -20);
  ASSERT_EQ(engine::UIInput::BeginDrag("Canvas/ScrollRect_BtmInfo/Content/Card 1"), engine::UIInputResult::Delivered);
  frames(5);
  EXPECT_EQ(xs()[0], -20) << "held by the finger";
  engine::UIInput::DragBy({35, 0});
  EXPECT_EQ(xs()[0], 15) << "the drag moves the cards";
  engine::UIInput::EndDrag();
  frames(59);  // 0.983 s
  EXPECT_EQ(xs()[0], 15);
  // 59 + 3 frames make 62/60 = 1.03 s since the drag ended, just past the pause.
  frames(3);
  EXPECT_LT(xs()[0], 15) << "running again one second after the finger lifted";

  // A drag that starts before the restart cancels it.
  const float held = xs()[0];
  // A drag of zero length moves no card, so a change in position after it can come only from the
  // strip running again.
  engine::UIInput::Drag("Canvas/ScrollRect_BtmInfo/Content/Card 0", {0, 0});
  frames(30);
  engine::UIInput::Drag("Canvas/ScrollRect_BtmInfo/Content/Card 0", {0, 0});
  frames(50);
  EXPECT_EQ(xs()[0], held) << "1.3 s after the first drag, 0.8 s after the second";
  // 50 + 12 frames after the second drag are again 1.03 s, so the pause is counted from the latest
  // drag.
  frames(12);
  EXPECT_LT(xs()[0], held);
}

TEST_F(BottomScrollTest, AGoneCardStopsTheFramesStepAtIt) {
  manager().SetPlayer(block());
  scroll = std::make_unique<BottomScroll>(strip());
  engine::GameObject* third = scroll->Cards()[2];
  engine::Object::Destroy(third);
  // This frame passes before DoMove and moves nothing, so the positions below show exactly one
  // step of 10.
  frame();
  scroll->DoMove(true);
  frame();
  const std::vector<engine::GameObject*> cards = scroll->Cards();
  EXPECT_EQ(cards[0]->transform().anchoredPosition.x, -10);
  EXPECT_EQ(cards[1]->transform().anchoredPosition.x, 90);
  // The gone card keeps its slot as a null, so the indexes of the cards after it do not shift.
  EXPECT_EQ(cards[2], nullptr);
  EXPECT_EQ(cards[3]->transform().anchoredPosition.x, 300) << "the cards after the gone one stay put";
}

}  // namespace
