#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/CloseOnFade.h"
#include "core/IServerTimeListener.h"
#include "core/RootElement.h"
#include "core/Subscriptions.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "player/TournamentPrize.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tolvex {

class ClaimMessage;
class Tournament;
class TournamentMessage;

// The contest result: no win, a prize to claim, a claimed prize, or a won gift card's code and redeem link.
class ContestResultPopUp : public CloseOnFade, public RootElement, public IServerTimeListener {
 public:
  ContestResultPopUp();
  void Init() override;
  void Dispose() override;

  // Opens the popup unless `update` (a refresh on a new contest, which never opens it).
  void SetInfo(const std::shared_ptr<TournamentMessage>& tm, bool update);
  void SetInfo(const std::shared_ptr<ClaimMessage>& cm);
  void ServerTimeUpdate(engine::DateTime serverTime) override;

 private:
  // The picture, place, amount and kind of a prize, which the win and the code panels both show.
  struct PrizeTexts {
    engine::Ref<engine::Text> place, info, score;
    engine::Ref<engine::Image> card;
    void Bind(const engine::GameObject& panel);
    void Show(const std::string& rank, const std::optional<TournamentPrize>& prize);
  };

  void PlayerDataWasChanged(const std::string& methodName);
  void ChangeTournament(const std::shared_ptr<Tournament>& tournament);
  void HideAllPanels();
  void ClaimedPrize();
  void ShowWinPanel();
  void OnClickButtonClose();
  void OnClickButtonOfficialRules();
  void OnClickButtonInvestAContest();
  void OnClickButtonClaim();
  void OnClickButtonCopy();
  void OnClickLink();
  static engine::DateTime ContestEnd();
  // What a claim pays for: the contest, named by its end, whichever message object holds it.
  static std::string claimKey(const TournamentMessage& tm);

  Subscriptions _subs;
  std::shared_ptr<TournamentMessage> _tm;
  std::optional<TournamentPrize> _prize;
  std::shared_ptr<ClaimMessage> _cm;

  engine::Ref<engine::Text> _textEndDate;
  engine::Ref<engine::GameObject> _noWin, _win, _claimed, _code, _claimedInfo;
  // No-win panel.
  engine::Ref<engine::Text> _textRank, _textNoWinTimer;
  engine::DateTime _noWinEnd;
  // Win panel.
  PrizeTexts _winPrize;
  engine::Ref<engine::Text> _textWinTimer;
  engine::Ref<engine::Button> _buttonClaim;
  engine::DateTime _winEnd;
  // Code panel.
  PrizeTexts _codePrize;
  engine::Ref<engine::Text> _textCode, _textLink;
  std::string _link;
};

}  // namespace tolvex
