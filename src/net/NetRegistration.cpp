/*
 * Binds the popup classes of the net folder to their UIElementEnum identifiers in the UI registry,
 * which lets other code ask for a popup by identifier without knowing its class.
 */
#include "net/NetRegistration.h"

#include "core/UIElementRegistry.h"
#include "net/AnotherGameDownloadPopUp.h"
#include "net/AnotherGameStartedPopUp.h"
#include "net/ChangeNamePopUp.h"
#include "net/CodePopUp.h"
#include "net/DiscordPopUp.h"
#include "net/FailVarsionPopUp.h"
#include "net/MailPopUp.h"
#include "net/NewOldDevicePopUp.h"
#include "net/NoInternetPopUp.h"
#include "net/NoVideoAvaliablePopUp.h"
#include "net/RateAndroidPopUp.h"
#include "net/RetrieveDataPopUp.h"
#include "net/SaveDataPopUp.h"
#include "net/ServerRestartPopUp.h"
#include "net/StorePopUp.h"

namespace tolvex {

void RegisterNet(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  UIElementRegistry& ui = registry.ui;
  // On_S_ChangeDataByIntegration_C casts the element of this identifier to SaveDataPopUp, so
  // registering another class here would leave that handler without a popup to notify.
  ui.Add<SaveDataPopUp>(POPUP_SAVE_DATA);
  ui.Add<DiscordPopUp>(POPUP_DISCORD);
  ui.Add<AnotherGameDownloadPopUp>(POPUP_ANOTHER_GAME_DOWNLOAD);
  ui.Add<NoVideoAvaliablePopUp>(POPUP_NO_VIDEO_AVALIABLE);
  ui.Add<RateAndroidPopUp>(POPUP_RATE_ANDROID);
  ui.Add<StorePopUp>(POPUP_STORE);
  ui.Add<AnotherGameStartedPopUp>(POPUP_ANOTHER_GAME_STARTED);
  ui.Add<ChangeNamePopUp>(POPUP_CHANGE_NAME);
  ui.Add<NewOldDevicePopUp>(POPUP_NEWOLD_DEVICE);
  ui.Add<NoInternetPopUp>(POPUP_NOINTERNET);
  ui.Add<CodePopUp>(POPUP_CODE);
  // On_S_SendVersion_C shows this one when the client is older than the server or a version text
  // does not read.
  ui.Add<FailVarsionPopUp>(POPUP_FAIL_VERSION);
  ui.Add<RetrieveDataPopUp>(POPUP_RETRIEVE_DATA);
  ui.Add<MailPopUp>(POPUP_MAIL);
  ui.Add<ServerRestartPopUp>(POPUP_SERVER_RESTART);
}

}  // namespace tolvex
