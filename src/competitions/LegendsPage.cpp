#include "competitions/LegendsPage.h"

namespace tolvex {

LegendsPage::LegendsPage() : RootElement("LegendsPage") {}

}  // namespace tolvex
