#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Item.h"
#include "core/Enumerators.h"
#include "core/IMessageViews.h"
#include "core/ITimerManager.h"
#include "core/NextItemOffer.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/BottomScroll.h"
#include "trading/MyStocksHomePanel.h"

namespace tolvex {

class Player;
struct StorageData;

// The player's office: the five vanity items with their slots, the net worth, the real-stock competition panel
// alternating with the net-worth button, the my-stocks tile, the next client to open, the unread badge and the
// client strip. Every visit runs the popup schedule; the first visit after the scene loads plays the newspaper
// narration, and the very first start walks through two hint panels.
class MainMenuPage : public UIElement, public IMessageCountView, public INetWorthView {
 public:
  static constexpr int SlotCount = 5;
  static constexpr float SwapSeconds = 5.0f;
  static constexpr float FadeTick = 0.01f;
  static constexpr float FadePerSecond = 4.0f;
  static constexpr float BottomScrollStartDelay = 1.0f;
  static constexpr float CountUpPeriod = 0.15f;
  static constexpr float CountUpStartDelay = 0.5f;

  // One vanity slot ("Panel_InfoShoes" ...): the value paid for its kind, the up arrow that lights green when the
  // kind's next item may be bought now, the tap text and new button shown with it, and the information button.
  class InfoItemPanel {
   public:
    InfoItemPanel(MainMenuPage& page, engine::GameObject& panel, int32_t index);
    InfoItemPanel(const InfoItemPanel&) = delete;
    InfoItemPanel& operator=(const InfoItemPanel&) = delete;

    // Shows the value paid for the kind up to `item` and runs the upgrade check; returns the value.
    int64_t SetPrice(const std::optional<Item>& item);
    void CheckUpgrade();
    void ButtonsVisibility(bool state);

    bool IsUpgrade() const { return _isUpgrade; }
    engine::GameObject* PriceText() const { return &_textPrice->gameObject(); }

   private:
    void SetCash(uint64_t price);
    void onTap(Enumerators::UIElementEnum popup);
    void OnClickButtonNew();
    void OnClickButtonUpArrow();
    void OnClickButtonInfo();

    MainMenuPage& _page;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> _panelTap;
    engine::Ref<engine::Button> _buttonNew;
    engine::Ref<engine::Button> _buttonUpArrow;
    engine::Ref<engine::Image> _imageUpArrow;
    engine::Ref<engine::Button> _buttonInfo;
    engine::Ref<engine::Text> _textPrice;
    int32_t _index = 0;
    bool _isUpgrade = false;
    // What `ButtonsVisibility` last asked of the slot's buttons; the up arrow follows it while a next item exists.
    bool _buttonsShown = true;
  };

  // The nice-investing offer was made this run (shared with the trade popups, which clear it).
  static inline bool& isNextItemWasShown = homeNextItemWasShown;

  // The unread items the badge counts at `now`: waiting voicemails of sad clients, the waiting contest result,
  // waiting client e-mails and waiting gift-card claims.
  static int32_t CountUnread(const Player& player, engine::DateTime now);
  // One step of the net worth's count-up for a difference of `razn`: a tenth, in single precision, and at least 1.
  static uint64_t CountUpStep(uint64_t razn);
  // The rating offer's rule on the two start counters; true when the popup shows. Changes the counters as it says.
  static bool RateRule(StorageData& storage);

  MainMenuPage() = default;

  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void CheckCountMessages() override;
  void ShowNetWorth() override;
  void ShowIFC();

  // The value of the owned items; refreshes the office pictures and the slots, and with `isCheck` marks the picture
  // that changed.
  int64_t CheckItems(bool isCheck);
  void CheckClient(int64_t value);
  void CheckNextClient();
  void CheckBuyNextItem();

  // The item of `CurrentItemType` `n` levels above the player's own (0: the owned one); none past the last.
  const Item* GetItem(int32_t n) const;
  // The item of `type` at level `n`; none past the kind's last item.
  const Item* GetItem(int32_t n, Enumerators::ItemType type) const;

  Enumerators::ItemType CurrentItemType = Enumerators::ItemType::SHOES;

  // Timer callbacks.
  void TimerToStartBottomScroll(const TimerParameters& param);
  void TimerToCloseGoldiePanel(const TimerParameters& param);
  void WaitActivate(const TimerParameters& param);
  void StartMoneyTolvexCash(const TimerParameters& param);
  void StartCounterTolvexCash(const TimerParameters& param);
  void PaperTolvexCash(const TimerParameters& param);

  BottomScroll* Strip() const { return _bottomScroll.get(); }
  int32_t ChangedItem() const { return _itemId; }

 private:
  void OnChangePlayer(const std::shared_ptr<Player>& player);
  void OnSyncPlayerDataEvent(const std::string& name);
  void OnCanBuyNewItemEvent();
  void OnServerTimeUpdate(engine::DateTime serverTime);
  void OnClickButtonSettigs();
  void OnClickButtonCheckMessages();
  void OnClickButtonBuySellIvest();
  void OnClickButtonTrade();
  void OnClickButtonNetWorth();
  void OnClickButtonIFC();

  void RunPopupSchedule();
  void CheckTutor();
  void ShowNetWorthText(int64_t itemsValue);
  void ShowRank();
  void CloseGoldiePanel();
  void AdvanceHints();
  void UpgradeAnimation();
  void GetItemByID();
  void StartFade(engine::CanvasGroup* fadeIn, engine::CanvasGroup* fadeOut);
  bool RootShown() const;

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::Text> _textScore1;
  engine::Ref<engine::GameObject> _panelGoldie;
  engine::Ref<engine::GameObject> _panelTutor1;
  engine::Ref<engine::GameObject> _panelTutor2;
  engine::Ref<engine::GameObject> _panelIFC;
  engine::Ref<engine::CanvasGroup> _groupIFC;
  engine::Ref<engine::Text> _textRankFightClub;
  engine::Ref<engine::Button> _buttonGoFightClub;
  engine::Ref<engine::GameObject> _panelGO;
  engine::Ref<engine::GameObject> _panelOpen;
  engine::Ref<engine::Text> _textOpenIn;
  engine::Ref<engine::GameObject> _buttonGoFightClubAction;
  engine::Ref<engine::GameObject> _buttonNetWorth;
  engine::Ref<engine::CanvasGroup> _groupNetWorth;
  engine::Ref<engine::GameObject> _panelNewMessageBack;
  engine::Ref<engine::Text> _textNewMessageScore;
  engine::Ref<engine::GameObject> _panelTradingHalted;
  engine::Ref<engine::GameObject> _panelPaperCharacterInfoPanel;
  engine::Ref<engine::Text> _textScore;
  engine::Ref<engine::Text> _textNameAndLV;
  engine::Ref<engine::Image> _imageCharacterIcon;
  std::array<engine::Ref<engine::Image>, SlotCount> _officeImages;
  engine::Ref<engine::GameObject> _particleSystemSnowflake;
  std::vector<std::unique_ptr<InfoItemPanel>> _infoItemPanel;
  std::unique_ptr<MyStocksHomePanel> _stockPanel;
  std::unique_ptr<BottomScroll> _bottomScroll;

  Enumerators::SFXCode _cachGoldieTalk = Enumerators::SFXCode::UI_keyboard_press;
  uint64_t _defCash = 0;
  uint64_t _razn = 0;
  uint64_t _needPaperCash = 0;
  // When the page was shown: the press of the tap that brought it up does not close the newspaper or a hint.
  uint64_t _shownAt = 0;
  int32_t _itemId = -1;
  float _timer = 0.0f;
  float _time = SwapSeconds;
  bool _tolvex = false;
  // The cross-fade under way: the widget fading in and the one fading out.
  engine::Ref<engine::CanvasGroup> _fadeIn;
  engine::Ref<engine::CanvasGroup> _fadeOut;
  // Clients whose level-up went out and has not come back, with the level and status it was asked for.
  struct PendingLevelUp {
    std::size_t index = 0;
    int32_t lvl = 0;
    Enumerators::ClientStatus status = Enumerators::ClientStatus::CLOSED;
  };
  std::vector<PendingLevelUp> _pendingLevelUps;
  // Init found every object of the page.
  bool _ready = false;
  Subscriptions _subs;
  Subscriptions _clockSubs;
};

}  // namespace tolvex
