#include "home/MainMenuPage.h"

#include "core/MM.h"
#include "core/UILookup.h"

namespace tolvex {

MainMenuPage::MainMenuPage() : RootElement("MainMenuPage") {}

void MainMenuPage::Init() {
  RootElement::Init();
  _bottomScroll = std::make_unique<BottomScroll>(UILookup::Child(*Root(), "Panel_BtmInfo/ScrollRect_BtmInfo"));
}

void MainMenuPage::Show() {
  RootElement::Show();
  MM::TimerManager().AddTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll), {},
                              BottomScrollStartDelay);
}

void MainMenuPage::Dispose() {
  MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll));
  if (_bottomScroll) _bottomScroll->Dispose();
}

void MainMenuPage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

}  // namespace tolvex
