#pragma once

#include <memory>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "core/Subscriptions.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tolvex {

class Tournament;

// The current contest's prizes, place by place; the rows exist only while it is shown.
class PrizeListPopUp : public CloseOnFade, public RootElement {
 public:
  PrizeListPopUp();
  void Init() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  void SetData();
  void ClearData();
  void OnSetTournamentEvent(const std::shared_ptr<Tournament>& newTournament);
  void OnClickButtonClose();

  Subscriptions _subs;
  engine::Ref<engine::GameObject> _content, _template;
  std::vector<engine::Ref<engine::GameObject>> _prizePanels;
};

}  // namespace tolvex
