#include "home/TutorialSHRPopUp.h"

namespace tolvex {

TutorialSHRPopUp::TutorialSHRPopUp() : RootElement("TutorialSHRPopUp") {}

}  // namespace tolvex
