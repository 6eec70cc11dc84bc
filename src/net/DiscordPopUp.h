#pragma once

#include <string>

#include "net/PromoPopUp.h"

namespace tolvex {

// The invitation to the game's community chat.
class DiscordPopUp : public PromoPopUp {
 public:
  static constexpr const char* ShowKey = "isShowDiscord";
  DiscordPopUp();

 protected:
  std::string link() const override;
};

}  // namespace tolvex
