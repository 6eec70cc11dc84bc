/*
 * Runs the progress bar of the loading scene. Init finds the page and its bar and leaves the page
 * hidden; it has to come first, because the other methods work through the handles it fills and
 * skip whatever is empty.
 */
#include "core/LoadingPage.h"

#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/Time.h"
#include "core/ITimerManager.h"

namespace tolvex {

void LoadingPage::Init() {
  engine::GameObject* page = Utilites::Find("LoadingPage", false);
  _page = page;
  _sliderLoading = &UILookup::Widget<engine::Image>(*page, "Image/Image_Progress");
  _sliderLoading->SetFillAmount(0);
  Hide();
}

void LoadingPage::Update() {
  // The fill grows by 1 per second of game time: at 0.02 s a frame, 50 frames fill the bar.
  if (engine::Image* bar = _sliderLoading.Get()) bar->SetFillAmount(bar->FillAmount() + engine::Time::DeltaTime());
}

void LoadingPage::Show() {
  if (engine::GameObject* page = _page.Get()) page->SetActive(true);
  if (engine::Image* bar = _sliderLoading.Get()) bar->SetFillAmount(0);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &LoadingPage::WaitSound), {}, 0.5f);
}

void LoadingPage::Hide() {
  if (engine::GameObject* page = _page.Get()) page->SetActive(false);
}

// The half-second mark of the loading scene has no sound of its own.
void LoadingPage::WaitSound(const TimerParameters&) {}

}  // namespace tolvex
