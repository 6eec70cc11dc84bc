#include "competitions/GameRulesPopUp.h"

namespace tolvex {

GameRulesPopUp::GameRulesPopUp() : RootElement("GameRulesPopUp") {}

}  // namespace tolvex
