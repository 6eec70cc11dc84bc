/*
 * Swaps the whole UI set when the application state changes. The state handler picks a builder, a
 * page and optional popups; InitAndDispose tears down the old set, runs the builder and
 * initialises the result; then the handler shows the page and its popups. The current page and the
 * popup list are remembered between announcements, so a NONE announcement can show them again
 * without a rebuild.
 */
#include "core/UIManager.h"

#include "core/MM.h"
#include "engine/GameObject.h"
#include "core/IDataManager.h"
#include "core/IStateManager.h"

namespace tolvex {

using Enumerators::ApplicationState;
using Enumerators::UIElementEnum;

// A second start-up adds no second subscription, so a state never builds its set twice.
void UIManager::Init() {
  _subscriptions.Add(MM::StateManager().AppStateChangeEvent(), ChangeAppState(this, &UIManager::OnAppStateChangeEvent));
}

void UIManager::Update() { UIElementControllerBase::Update(); }

void UIManager::DisposeUI() {
  // Dispose has to come before Clear, which empties the list that Dispose walks.
  UIElementControllerBase::Dispose();
  Clear();
}

std::shared_ptr<UIElement> UIManager::ShowPage(UIElementEnum uiPage) {
  HideAllElements();
  if (IsEmpty()) UIElementControllerBase::Init();
  // Gives null when the current set lacks the key, after the other elements have already been
  // hidden.
  return ShowElement(uiPage);
}

std::shared_ptr<UIElement> UIManager::ShowPopup(UIElementEnum uiPopup) {
  if (uiPopup == UIElementEnum::NONE) return nullptr;
  if (IsEmpty()) UIElementControllerBase::Init();
  return ShowElement(uiPopup);
}

void UIManager::HidePage(UIElementEnum uiPage) { HideElement(uiPage); }

void UIManager::HidePopup(UIElementEnum uiPopup) {
  if (uiPopup != UIElementEnum::NONE) HideElement(uiPopup);
}

void UIManager::DestroyPage(engine::GameObject* uiObj, UIElementEnum uiKey) {
  // A null object skips the destruction, but the key is still dropped, without Hide or Dispose.
  if (uiObj != nullptr) engine::Object::Destroy(uiObj);
  Unregister(uiKey);
}

void UIManager::HideElements() { HideAllElements(); }

void UIManager::InitAndDispose(void (UIManager::*init)(), UIElementEnum page,
                               std::optional<std::vector<UIElementEnum>> popUps) {
  // Page and popup list are reset before the teardown, so code run by Dispose or Init already sees
  // the new page and no open popups.
  _openPopUps.clear();
  _currentPage = page;
  DisposeUI();
  (this->*init)();
  UIElementControllerBase::Init();
  if (popUps) _openPopUps = std::move(*popUps);
}

void UIManager::ShowPopups() {
  // Showing a popup may change the state and replace the member list, so the loop walks a copy.
  const auto popUps = _openPopUps;
  for (UIElementEnum popUp : popUps) ShowPopup(popUp);
}

void UIManager::InitPages(UIElementEnum) { UIElementControllerBase::Init(); }

void UIManager::OnAppStateChangeEvent(ApplicationState state) {
  currentEventSystem = engine::EventSystem::Current();

  const std::vector<UIElementEnum> topBar{UIElementEnum::POPUP_MAIN};
  switch (state) {
    case ApplicationState::STATE_START_LOADING:
      InitAndDispose(&UIManager::InitStartLoadingSceneUI, UIElementEnum::PAGE_START_LOADING, std::nullopt);
      // Raised once the set is initialised but before its page is shown.
      UIElementsLoadedEvent.Raise();
      MM::DataManager().LoadingParts()[LoadingPart::UIBuilt] = true;
      break;
    case ApplicationState::STATE_TUTORIAL:
      InitAndDispose(&UIManager::InitTutorialUI, UIElementEnum::PAGE_TUTORIAL, std::nullopt);
      break;
    case ApplicationState::STATE_LOADING:
      InitAndDispose(&UIManager::InitLoadingSceneUI, UIElementEnum::PAGE_LOADING, std::nullopt);
      UIElementsLoadedEvent.Raise();
      break;
    case ApplicationState::STATE_MAIN_MENU:
      InitAndDispose(&UIManager::InitMainMenuSceneUI, UIElementEnum::PAGE_MAIN_MENU, topBar);
      break;
    case ApplicationState::STATE_MESSAGE:
      InitAndDispose(&UIManager::InitMainMenuSceneUI, UIElementEnum::PAGE_MESSAGES, topBar);
      break;
    case ApplicationState::STATE_TRADE_WHEEL:
      InitAndDispose(&UIManager::InitClientTradeSceneUI, UIElementEnum::PAGE_TRADE_WHEEL, topBar);
      break;
    case ApplicationState::STATE_LEGENDS:
      InitAndDispose(&UIManager::InitLegendsUI, UIElementEnum::PAGE_LEGENDS, std::nullopt);
      break;
    case ApplicationState::STATE_PERSONAL_TRADE:
      InitAndDispose(&UIManager::InitPersonalTradeSceneUI, UIElementEnum::PAGE_PERSONAL_TRADE, topBar);
      break;
    case ApplicationState::STATE_IFC:
      InitAndDispose(&UIManager::InitIFCUI, UIElementEnum::PAGE_I_F_C, topBar);
      break;
    case ApplicationState::NONE:
      // The current set stays; its page and popups are shown again.
      break;
  }

  // For NONE this hides the page first, so that ShowPage shows it afresh; on a newly built set it
  // calls Hide on a page not yet shown.
  if (!IsEmpty()) HideElement(_currentPage);
  ShowPage(_currentPage);
  ShowPopups();
}

}  // namespace tolvex
