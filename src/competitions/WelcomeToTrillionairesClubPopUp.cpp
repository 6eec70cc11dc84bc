#include "competitions/WelcomeToTrillionairesClubPopUp.h"

namespace tolvex {

WelcomeToTrillionairesClubPopUp::WelcomeToTrillionairesClubPopUp() : RootElement("WelcomeToTrillionairesClubPopUp") {}

}  // namespace tolvex
