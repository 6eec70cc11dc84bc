#pragma once

#include <array>
#include <string>

#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The shop: a free video for 1 FC, five FC packs bought in the platform's in-app store and the pack that switches
// the ads off, which is hidden while the ads are off.
class StorePopUp : public UIElement {
 public:
  static constexpr std::size_t PanelCount = 7;
  static constexpr const char* WatchVideoLabel = "WATCH VIDEO";

  // One pack: its buy button, the label on it, and for the first and last pack the reward text beside it.
  class BuyPanel {
   public:
    // Finds the panel's widgets under `panel`; the first and last have a reward text and a name label.
    void Find(engine::GameObject& panel, bool hasRewardText);
    // The free video: the reward text and the label.
    void SetDataVdeo(const std::string& reward);
    // A store pack: the label shows the store's price, or the default text while the store has none.
    void SetData(int pack);
    // Hides the panel, which holds the buy button.
    void HidePurchase();

    engine::Ref<engine::Button> button;
    int pack = -1;

   private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Text> _label;
  };

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override { _subscriptions.Clear(); }

  const std::array<BuyPanel, PanelCount>& Panels() const { return _panels; }

 private:
  void OnClickButtonWatchVideo();
  void OnClickButtonBuy(std::size_t panel);
  void OnClickButtonClose();
  void OnSyncPlayerDataEvent(const std::string& action);
  void hideNoAdsWhenOff();

  engine::Ref<engine::GameObject> _popup;
  std::array<BuyPanel, PanelCount> _panels;
  Subscriptions _subscriptions;
};

}  // namespace tolvex
