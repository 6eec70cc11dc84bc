#include "competitions/TrillionairesStandingsPopUp.h"

namespace tolvex {

TrillionairesStandingsPopUp::TrillionairesStandingsPopUp() : RootElement("TrillionairesStandingsPopUp") {}

}  // namespace tolvex
