/*
 * Ties the settings popup to the scene object named "SettingsPopUp".
 */
#include "net/SettingsPopUp.h"

namespace tolvex {

SettingsPopUp::SettingsPopUp() : RootElement("SettingsPopUp") {}

}  // namespace tolvex
