#include "home/TutorialPage.h"

namespace tolvex {

TutorialPage::TutorialPage() : RootElement("TutorialPage") {}

}  // namespace tolvex
