#include "net/DiscordPopUp.h"

namespace tolvex {

DiscordPopUp::DiscordPopUp() : RootElement("DiscordPopUp") {}

}  // namespace tolvex
