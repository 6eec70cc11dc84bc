#include "competitions/DailyIFCSummaryPopUp.h"

namespace tolvex {

DailyIFCSummaryPopUp::DailyIFCSummaryPopUp() : RootElement("DailyIFCSummaryPopUp") {}

}  // namespace tolvex
