#include "home/TutorPopup.h"

namespace tolvex {

TutorPopup::TutorPopup() : RootElement("TutorPopup") {}

}  // namespace tolvex
