#pragma once

namespace tolvex {

// The home page's nice-investing offer was made this run. It lives here, below the pages, because the trade popups
// and the upgrade echo clear it without knowing the home page; `MainMenuPage::isNextItemWasShown` names it.
inline bool homeNextItemWasShown = false;

}  // namespace tolvex
