#pragma once

#include <optional>
#include <vector>

#include "core/Enumerators.h"
#include "core/IService.h"
#include "core/IUIManager.h"
#include "core/UIElementControllerBase.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"
#include "core/Subscriptions.h"

namespace tolvex {

// The UI service: at every state announcement it drops the old UI set, builds the new state's
// set, initialises it and shows the state's page (with the top bar in five states); every frame
// it updates the shown pages and popups.
class UIManager : public UIElementControllerBase, public IUIManager, public IService {
 public:
  using LoadUIElements = engine::Delegate<>;

  // Raised after the start-loading and the loading sets are built.
  engine::Event<> UIElementsLoadedEvent;
  // The current scene's UI input dispatcher, looked up at every state announcement; absent when
  // the scene has none. The button press effect switches it off while it plays.
  static inline engine::Ref<engine::EventSystem> currentEventSystem;

  UIManager() = default;

  // The service start-up: subscribes to the state announcements; builds and shows nothing.
  void Init() override;
  // Every frame: the registry's walk over the shown elements.
  void Update() override;

  // IUIManager
  void DisposeUI() override;
  std::shared_ptr<UIElement> ShowPage(Enumerators::UIElementEnum uiPage) override;
  std::shared_ptr<UIElement> ShowPopup(Enumerators::UIElementEnum uiPopup) override;
  void HidePage(Enumerators::UIElementEnum uiPage) override;
  void HidePopup(Enumerators::UIElementEnum uiPopup) override;
  void DestroyPage(engine::GameObject* uiObj, Enumerators::UIElementEnum uiKey) override;
  void HideElements() override;
  std::shared_ptr<UIElement> GetElement(Enumerators::UIElementEnum key) const override {
    return UIElementControllerBase::GetElement(key);
  }

  // Replaces the set for a state announcement and shows the state's page and popups.
  void OnAppStateChangeEvent(Enumerators::ApplicationState state);
  // Drops the old set, runs the builder, initialises the new elements and keeps the page and the
  // popups shown with it (none when `popUps` is absent).
  void InitAndDispose(void (UIManager::*init)(), Enumerators::UIElementEnum page,
                      std::optional<std::vector<Enumerators::UIElementEnum>> popUps);
  void ShowPopups();
  // Runs the registry's Init; the key is not used.
  void InitPages(Enumerators::UIElementEnum uiElement);

  Enumerators::UIElementEnum CurrentPage() const { return _currentPage; }
  const std::vector<Enumerators::UIElementEnum>& OpenPopUps() const { return _openPopUps; }

  // The set builders, one per kind of scene; each registers its keys in a fixed order, which is
  // the order of the elements' Init and Dispose.
  void InitStartLoadingSceneUI();
  void InitLoadingSceneUI();
  void InitTutorialUI();
  void InitMainMenuSceneUI();
  void InitLegendsUI();
  void InitIFCUI();
  void InitClientTradeSceneUI();
  void InitPersonalTradeSceneUI();

 private:
  Subscriptions _subscriptions;
  // Registers a new element of the key's class for each key; in the real-stock set the
  // personal-trade keys hold the real-stock twins.
  void registerSet(std::initializer_list<Enumerators::UIElementEnum> keys, bool realStockSet = false);

  Enumerators::UIElementEnum _currentPage = Enumerators::UIElementEnum::NONE;
  std::vector<Enumerators::UIElementEnum> _openPopUps;
};

}  // namespace tolvex
