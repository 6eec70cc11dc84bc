#pragma once

#include <string>

#include "net/PromoPopUp.h"

namespace tolvex {

// The invitation to download another game of the same maker.
class AnotherGameDownloadPopUp : public PromoPopUp {
 public:
  static constexpr const char* ShowKey = "isShowAnotherGameDownload";
  static constexpr const char* PageLink = "https://play.example.com/store/apps/tolvex-derby";
  AnotherGameDownloadPopUp();

 protected:
  std::string link() const override { return PageLink; }
};

}  // namespace tolvex
