/*
 * Fills in the shared promo popup with this promotion's object names, popup id and show key.
 */
#include "net/AnotherGameDownloadPopUp.h"

namespace tolvex {

AnotherGameDownloadPopUp::AnotherGameDownloadPopUp()
    : PromoPopUp({"AnotherGameDownloadPopUp", Enumerators::UIElementEnum::POPUP_ANOTHER_GAME_DOWNLOAD, ShowKey,
                  "Button_GetItNow", {"Button_Close", "Button_Later"}, "Panel_Artwork"}) {}

}  // namespace tolvex
