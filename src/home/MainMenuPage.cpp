#include "home/MainMenuPage.h"

namespace tolvex {

MainMenuPage::MainMenuPage() : RootElement("MainMenuPage") {}

}  // namespace tolvex
