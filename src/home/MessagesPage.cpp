/*
 * Builds and runs the inbox: a list of e-mail items and, behind the phone button, a list of
 * voicemails, both made from the current player record. CheckMessages and CheckRedMessages throw
 * their list away and rebuild it by copying hidden scene templates; Show and ChangeTournament
 * start both. An item keeps its client's index, not the client, and looks the client up again when
 * needed. Taps that mark a message read send the change through ChangePlayerData before the item
 * changes its own look. ServerTimeUpdate moves the timers and the phone's blinking. Init has to
 * come first, since it finds the scene objects.
 */
#include "home/MessagesPage.h"

#include <charconv>
#include <functional>

#include "competitions/ContestResultPopUp.h"
#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/SpriteContainer.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITimerManager.h"
#include "core/ITopBarView.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Image.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "trading/WeakTap.h"
#include "wheel/ClientMessagePopUp.h"

namespace tolvex {

using Enumerators::GlobalMessageStatus;
using Enumerators::GlobalMessageType;
using Enumerators::SFXCode;
using Enumerators::UIElementEnum;

namespace {

constexpr const char* kBonusTimerColour = "#70D4A7FF";
constexpr const char* kRedTimerColour = "#202283FF";
constexpr int kTimerSize = 45;
// The state of the client message popup for a red-zone voicemail and for a bonus e-mail.
constexpr int32_t kVoicemailState = 2;
constexpr int32_t kBonusState = 3;

void sound(SFXCode code) { MM::SoundManager().PlaySound(code); }

// Gives null when the reference holds no object, and the helpers below accept null, so callers can
// chain child() into them without a test of their own.
engine::GameObject* child(const engine::Ref<engine::GameObject>& root, const char* path) {
  engine::GameObject* object = root.Get();
  return object != nullptr ? object->FindChild(path) : nullptr;
}

void setActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

bool activeSelf(engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

void setText(engine::GameObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<engine::Text>()) label->SetText(text);
}

// A missing object or label reads as empty text, so a comparison with a caption such as "OPEN"
// simply fails.
std::string textOf(engine::GameObject* object) {
  const engine::Text* label = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  return label != nullptr ? label->GetText() : std::string();
}

void setSprite(engine::GameObject* object, const SpritePtr& sprite) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// Null when there is no Main or it holds no container; the items then leave the template's picture
// in place.
SpriteContainer* sprites() {
  Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

void bindButton(engine::GameObject* object, std::function<void()> handler) {
  if (object == nullptr) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(handler));
}

std::shared_ptr<Player> currentPlayer() { return MM::PlayerManager().Player(); }

// The client index a client e-mail carries as decimal text; none when it names no client of the list.
std::optional<std::size_t> clientIndexOf(const IGlobalMessage& message, const Player& player) {
  // value_or returns a temporary that this reference keeps alive to the end of the function, so
  // the pointers given to from_chars stay valid.
  const std::string& text = message.Description().value_or("");
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole text must be a number inside the list. With 6 clients "4" gives 4, while "4x" leaves
  // text over, "6" is out of range, and "" or "-1" is no unsigned number; these four give none.
  if (error != std::errc() || end != text.data() + text.size() || index >= player.clients.size()) return std::nullopt;
  return index;
}

// The client message popup in the given view, when the state's set holds it.
bool showClientMessage(int32_t state) {
  IUIManager& ui = MM::UIManager();
  const auto popup = ui.GetUIClass<ClientMessagePopUp>(UIElementEnum::POPUP_CLIENT_MESSAGE);
  if (!popup) return false;
  // The state goes in first, so that ShowPopup finds the state of this tap and not that of an
  // earlier one.
  popup->State(state);
  ui.ShowPopup(UIElementEnum::POPUP_CLIENT_MESSAGE);
  return true;
}

}  // namespace

// ---- E-mail items ------------------------------------------------------------------------------

MessagesPage::EmailItemPanel::EmailItemPanel(const engine::GameObject& itemTemplate, engine::GameObject& parent)
    : panel(engine::GameObject::Instantiate(itemTemplate, &parent)) {
  engine::GameObject* item = panel.Get();
  // Init hides the template, so the copy is switched on explicitly.
  item->SetActive(true);
  // Each new item goes above those made before it, so the screen reverses the order of
  // CheckMessages: with bonuses 0, 1 and 2, number 2 ends on top, and the contest result and the
  // gift cards lie below them.
  item->SetAsFirstSibling();
  // SetInfo turns on the block that fits the message and relies on all three being off before.
  for (const char* block : {"Panel_NewMessage", "Panel_OpenedMessage", "Panel_GoldieMessage"})
    setActive(item->FindChild(block), false);
}

// Needs an item already owned by a shared_ptr, so it cannot be part of the constructor, where
// weak_from_this() is still empty.
void MessagesPage::EmailItemPanel::Bind(const std::weak_ptr<MessagesPage>& page) {
  _page = page;
  // The buttons hold the item weakly: once the list has dropped it, lock() fails and a late tap
  // does nothing. During a tap the locked pointer keeps the item alive.
  std::weak_ptr<EmailItemPanel> weak = weak_from_this();
  const auto on = [weak](void (EmailItemPanel::*operation)()) {
    return [weak, operation] {
      if (const auto item = weak.lock()) ((*item).*operation)();
    };
  };
  bindButton(child(panel, "Panel_NewMessage/Button_Open"), on(&EmailItemPanel::OnClickButtonOpen));
  bindButton(child(panel, "Panel_OpenedMessage/Button_View"), on(&EmailItemPanel::OnClickButtonView));
  bindButton(child(panel, "Panel_GoldieMessage/Button_Open"), on(&EmailItemPanel::OnClickButtonOpen1));
}

void MessagesPage::EmailItemPanel::SetInfo(GlobalMessageType type, int32_t id, bool waiting,
                                           std::optional<std::size_t> clientIndex) {
  msType = type;
  msId = id;
  client = clientIndex;
  SpriteContainer* pictures = sprites();
  if (type != GlobalMessageType::CLIENT_MESSAGE) {
    setActive(child(panel, "Panel_GoldieMessage"), true);
    // The size test covers the fixed entry 5, which is used for messages that come from no client.
    if (pictures != nullptr && pictures->iconsMessageClient.size() > 5)
      setSprite(child(panel, "Image_Client"), pictures->iconsMessageClient[5].happy);
    setText(child(panel, "Panel_GoldieMessage/Text_YouWon"),
            type == GlobalMessageType::CLAIM_MESSAGE ? "GIFT CARD!" : "RESULTS");
    setText(child(panel, "Panel_GoldieMessage/Button_Open/Text_NaleButton"), waiting ? "OPEN" : "VIEW");
    // A waiting message counts as not viewed, which is what ResetNewMessageCount adds up.
    view = !waiting;
    return;
  }
  // currentClient() is tested first: a result other than null proves that client holds a value,
  // which makes *client valid in the size test.
  if (const Client* sender = currentClient(); sender != nullptr && pictures != nullptr &&
                                              *client < pictures->iconsMessageClient.size()) {
    const ClientCardModSprites& icons = pictures->iconsMessageClient[*client];
    using Enumerators::ClientMod;
    setSprite(child(panel, "Image_Client"), sender->mod == ClientMod::HAPPY   ? icons.happy
                                            : sender->mod == ClientMod::SAD ? icons.sad
                                                                            : icons.normal);
  }
  // A waiting e-mail leaves view at false; a read one goes through Viewed(), which also fills the
  // timer and the bonus text.
  if (waiting)
    setActive(child(panel, "Panel_NewMessage"), true);
  else
    Viewed();
}

// The pointer leads into the current player's list, so use it at once and fetch it again after an
// action that may change the record. Null covers a missing player, an item without a client and an
// index beyond the end of the list.
const Client* MessagesPage::EmailItemPanel::currentClient() const {
  const auto player = currentPlayer();
  if (!player || !client || *client >= player->clients.size()) return nullptr;
  return &player->clients[*client];
}

void MessagesPage::EmailItemPanel::writeTimer(engine::DateTime serverTime) {
  const Client* sender = currentClient();
  if (sender == nullptr) return;
  setText(child(panel, "Panel_OpenedMessage/Text_Timer"),
          Utilites::GetTimersFormatWithoutSpaces(sender->bonusMessageTime - serverTime, kTimerSize, kBonusTimerColour,
                                                 kBonusTimerColour, false, false));
}

// Runs for an e-mail already read when the list is built, and after a tap that opens a new one.
// view is set before the recount at the end, or this item would still count as new.
void MessagesPage::EmailItemPanel::Viewed() {
  view = true;
  setActive(child(panel, "Panel_NewMessage"), false);
  setActive(child(panel, "Panel_OpenedMessage"), true);
  // Written at once, so that the timer does not wait for the next tick.
  writeTimer(MM::TimerManager().ServerTime());
  // Half of maxCashBonusInDay is announced: 5000 passes 2500 to the formatter.
  if (const Client* sender = currentClient())
    setText(child(panel, "Panel_OpenedMessage/Text_Bonus"),
            "<size=37>$</size>" + Utilites::FormatLargeNumbers(sender->maxCashBonusInDay / 2, false, 0, 0) +
                " Bonus!");
  if (const auto page = MM::UIManager().GetUIClass<MessagesPage>(UIElementEnum::PAGE_MESSAGES))
    page->ResetNewMessageCount();
}

// Undoes the lock that OnClickButtonOpen puts on the button; the page reaches it through
// ResetButtons.
void MessagesPage::EmailItemPanel::ActivateButton() {
  engine::GameObject* open = child(panel, "Panel_NewMessage/Button_Open");
  if (auto* button = open != nullptr ? open->GetComponent<engine::Button>() : nullptr) button->SetInteractable(true);
}

// Only the scene object goes here; the page must also drop its shared pointer to the item, as
// CheckMessages does right after.
void MessagesPage::EmailItemPanel::Destroy() {
  // Hidden at once, so that nothing shows or taps it in the rest of the frame before it goes.
  if (engine::GameObject* item = panel.Get()) {
    item->SetActive(false);
    engine::Object::Destroy(item);
  }
}

void MessagesPage::EmailItemPanel::ServerTimeUpdate(engine::DateTime serverTime) {
  // The timer sits in the opened block, so unread e-mails and gift cards have nothing to write on
  // a tick.
  if (activeSelf(child(panel, "Panel_OpenedMessage"))) writeTimer(serverTime);
}

// Marks the e-mail read, activates the client's bonus and swaps to the opened block. It shows no
// popup; that is left to the view button.
void MessagesPage::EmailItemPanel::OnClickButtonOpen() {
  const Client* sender = currentClient();
  if (sender == nullptr) return;
  sound(SFXCode::Open_Positive_Email);
  MM::TradeWheelManager().Client(sender);
  // The content table lists each client's first level in the order of the player's list; a name it
  // lacks keeps the index the e-mail itself carries, so the bonus goes to this client.
  const std::size_t index = static_cast<std::size_t>(
      ContentTables::Shared().clientTable.ClientIndex(sender->name).value_or(static_cast<int32_t>(*client)));
  // The button is locked before the actions go out, so a second tap cannot send them again.
  engine::GameObject* open = child(panel, "Panel_NewMessage/Button_Open");
  if (auto* button = open != nullptr ? open->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
  sound(SFXCode::UI_keyboard_press);
  const auto keep = shared_from_this();  // offline the actions apply at once and may rebuild the list
  IPlayerManager& players = MM::PlayerManager();
  // These actions may change the record that sender points into, so the index was worked out above
  // and nothing below reads sender.
  players.ChangePlayerData("ChangePlayerMessagesSetRead", {msId, msType});
  players.ChangePlayerData("ActivateBonus", {static_cast<int32_t>(index)});
  // Comes after the actions so that, when they apply at once, the timer and the bonus text are
  // read from the changed record.
  Viewed();

  IDataManager& data = MM::DataManager();
  int32_t& opened = data.StorageData().openMessagesCounter;
  // The counter cannot overflow: 2147483646 rises to 2147483647 and is set back to 2147482647 at
  // once. That restart value lies far above 10, so a restart does not lead to the two events below
  // again.
  if (opened < MaxOpenedCounter) ++opened;
  if (opened == MaxOpenedCounter) opened = OpenedCounterRestart;
  data.NeedSaving(true);
  // Equality rather than a lower bound ties each event to a single step of the counter.
  if (opened == 5) MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::open_five_client_messages);
  if (opened == 10) MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::open_ten_client_messages);
}

// The e-mail was marked read when it was opened, so a view sends no action and only shows the
// popup for the chosen client.
void MessagesPage::EmailItemPanel::OnClickButtonView() {
  const Client* sender = currentClient();
  if (sender == nullptr) return;
  sound(SFXCode::Open_Positive_Email);
  MM::TradeWheelManager().Client(sender);
  sound(SFXCode::UI_keyboard_press);
  showClientMessage(kBonusState);
}

// Serves gift cards and contest results alike; msType tells them apart at the end.
void MessagesPage::EmailItemPanel::OnClickButtonOpen1() {
  sound(SFXCode::UI_keyboard_press);
  const auto keep = shared_from_this();
  engine::GameObject* label = child(panel, "Panel_GoldieMessage/Button_Open/Text_NaleButton");
  // The caption doubles as the unread flag: "OPEN" sends the read action and turns to "VIEW", so
  // later taps skip this block. If the captions in SetInfo change, they must change here too.
  if (textOf(label) == "OPEN") {
    MM::PlayerManager().ChangePlayerData("ChangePlayerMessagesSetRead", {msId, msType});
    setText(label, "VIEW");
    view = true;
    if (const auto page = _page.lock()) page->ResetNewMessageCount();
  }
  const auto popup =
      std::dynamic_pointer_cast<ContestResultPopUp>(MM::UIManager().GetElement(UIElementEnum::POPUP_CONTEST_RESULT));
  // Fetched after the read action, so that the mailbox is the one the action left behind if it
  // applied at once.
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Without a popup of the right type or a player there is no message to hand over, so the popup
  // is shown without SetInfo.
  if (popup == nullptr || player == nullptr) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_CONTEST_RESULT);
    return;
  }
  const GlobalMessagePack& mailbox = player->globalMassagesPack;
  if (msType == GlobalMessageType::CLAIM_MESSAGE) {
    popup->SetInfo(std::dynamic_pointer_cast<ClaimMessage>(mailbox.GetMessageById(msId, msType)));
  } else if (!mailbox.packOfTournamentMessages.empty()) {
    // Looked up again: a newer result may have arrived since the list was built.
    popup->SetInfo(mailbox.packOfTournamentMessages[0], false);
  }
}

// ---- Voicemail items -------------------------------------------------------------------------------

MessagesPage::RedEmailItemPanel::RedEmailItemPanel(const engine::GameObject& itemTemplate, engine::GameObject& parent)
    : panel(engine::GameObject::Instantiate(itemTemplate, &parent)) {
  engine::GameObject* item = panel.Get();
  item->SetActive(true);
  // Appending keeps the voicemails in the order of the player's client list, unlike the e-mails,
  // which stack upwards.
  item->SetAsLastSibling();
  // SetInfo turns one of these two back on, depending on whether the voicemail was read.
  setActive(item->FindChild("Panel_NewMessage/Text_NewMessage"), false);
  setActive(item->FindChild("Panel_NewMessage/Panel_VievMessage"), false);
}

// Like the e-mail item's Bind, this needs a shared owner first and leaves the button with a weak
// link.
void MessagesPage::RedEmailItemPanel::Bind() {
  std::weak_ptr<RedEmailItemPanel> weak = weak_from_this();
  bindButton(child(panel, "Panel_NewMessage/Button_Open"), [weak] {
    if (const auto item = weak.lock()) item->OnClickButtonOpen();
  });
}

void MessagesPage::RedEmailItemPanel::SetInfo(std::size_t clientIndex) {
  client = clientIndex;
  const auto player = currentPlayer();
  if (!player || clientIndex >= player->clients.size()) return;
  const Client& sad = player->clients[clientIndex];
  // The picture is that of the first client with the same name: if one name stands at 2 and 7, the
  // item for 7 uses picture 2. The loop meets clientIndex itself at the latest, so it finds a
  // match.
  std::size_t picture = 0;
  for (std::size_t i = 0; i < player->clients.size(); ++i)
    if (player->clients[i].name == sad.name) {
      picture = i;
      break;
    }
  if (SpriteContainer* pictures = sprites(); pictures != nullptr && picture < pictures->iconsRedMessageClient.size())
    setSprite(child(panel, "Image_Client"), pictures->iconsRedMessageClient[picture]);
  setActive(child(panel, sad.isReadRedMessage ? "Panel_NewMessage/Panel_VievMessage" : "Panel_NewMessage/Text_NewMessage"),
            true);
}

void MessagesPage::RedEmailItemPanel::Destroy() {
  // Hidden at once, so that nothing shows or taps it in the rest of the frame before it goes.
  if (engine::GameObject* item = panel.Get()) {
    item->SetActive(false);
    engine::Object::Destroy(item);
  }
}

void MessagesPage::RedEmailItemPanel::ServerTimeUpdate(engine::DateTime serverTime) {
  // The countdown sits in the block for read voicemails, so an unread one has nothing to write.
  if (!activeSelf(child(panel, "Panel_NewMessage/Panel_VievMessage"))) return;
  const auto player = currentPlayer();
  // The index is tested again because the record may have changed since SetInfo.
  if (!player || client >= player->clients.size()) return;
  setText(child(panel, "Panel_NewMessage/Panel_VievMessage/Text_Timer"),
          Utilites::GetTimersFormat(player->clients[client].redMessageTime - serverTime, kTimerSize, kRedTimerColour,
                                    kRedTimerColour, false, false, false));
}

void MessagesPage::RedEmailItemPanel::OnClickButtonOpen() {
  const auto player = currentPlayer();
  if (!player || client >= player->clients.size()) return;
  const Client sad = player->clients[client];
  sound(SFXCode::Open_Client_Voicemail);
  MM::TradeWheelManager().Client(&sad);
  // Stops before the read action, so a voicemail whose popup is not available stays unread.
  if (!showClientMessage(kVoicemailState)) return;
  const auto keep = shared_from_this();  // offline the read applies at once and rebuilds the list
  // The client is named here, not indexed, and opening a voicemail again sends nothing.
  if (!sad.isReadRedMessage) MM::PlayerManager().ChangePlayerData("ReadMessage", {sad.name});
  // Until the action has applied, no rebuild changes the blocks, so the item swaps them itself.
  setActive(child(panel, "Panel_NewMessage/Text_NewMessage"), false);
  setActive(child(panel, "Panel_NewMessage/Panel_VievMessage"), true);
}

// ---- Page ------------------------------------------------------------------------------------

void MessagesPage::Init() {
  // The page object has to be in the scene under this name, since the lookups below start from it.
  engine::GameObject* root = Utilites::Find("MessagesPage", false);
  _root = root;
  UILookup::Child(*root, "Button_BtmArrow").SetActive(false);
  _glowImage = &UILookup::Child(*root, "Panel_VoiceMailPhoneButton/Image_Glow");
  _phoneLabel = &UILookup::Widget<engine::Text>(*root, "Panel_VoiceMailPhoneButton/Text_Opnen");
  _tradeAlertMessages = &UILookup::Child(*root, "Panel_TradeAlertMessages");
  _importantMessages = &UILookup::Child(*root, "Panel_TradeAlertMessages/ScrollRect_ImportantMessage");
  _noMessages = &UILookup::Child(*root, "Panel_TradeAlertMessages/Text_NoMessages");
  _redEmailTemplate = &UILookup::Child(
      *root, "Panel_TradeAlertMessages/ScrollRect_ImportantMessage/Panel_MessageItems/Panel_RedEmailItem");
  _emailTemplate = &UILookup::Child(*root, "ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem");
  _newMessageText = &UILookup::Widget<engine::Text>(*root, "Image_Back/Panel_Mail/Text_NewMessage");
  // The two templates stay hidden for good and serve only as sources for copies; the other three
  // are turned on later by CheckRedMessages, the ticks or the phone button.
  for (const auto* hidden : {&_glowImage, &_tradeAlertMessages, &_importantMessages, &_redEmailTemplate, &_emailTemplate})
    setActive(hidden->Get(), false);

  UILookup::Widget<engine::Button>(*root, "Panel_HomeButton/Button_Home")
      .onClick.AddListener(WeakTap(this, &MessagesPage::OnClickButtonHome, "home"));
  UILookup::Widget<engine::Button>(*root, "Panel_TradeAlertMessages/Button_Close")
      .onClick.AddListener(WeakTap(this, &MessagesPage::OnClickButtonClose, "close"));
  UILookup::Widget<engine::Button>(*root, "Panel_VoiceMailPhoneButton")
      .onClick.AddListener(WeakTap(this, &MessagesPage::OnClickButtonPhone, "phone"));

  // Held until Dispose, not Hide, so the event also arrives while the page is hidden. The rebuilds
  // then return early, and the next Show catches up.
  _subs.Add(MM::PlayerManager().SetTournamentEvent(),
            engine::Event<const std::shared_ptr<Tournament>&>::Handler(this, &MessagesPage::ChangeTournament));
  Hide();
}

void MessagesPage::Show() {
  MM::SoundManager().PlayMusic(Enumerators::MusicCode::Office_Test, true, 0);
  // The root must be active before the two checks below, which return at once on a hidden page.
  setActive(_root.Get(), true);
  redMessageCount = 0;
  messageCount = 0;
  CheckMessages();
  CheckRedMessages();
}

void MessagesPage::Hide() { setActive(_root.Get(), false); }

// Dropping the items also disarms their buttons, whose handlers hold them only weakly.
void MessagesPage::Dispose() {
  _subs.Clear();
  emailClients.clear();
  redEmailClients.clear();
}

bool MessagesPage::rootShown() const { return activeSelf(_root.Get()); }

void MessagesPage::CheckMessages() {
  if (!rootShown()) return;
  for (const auto& item : emailClients) item->Destroy();
  emailClients = {};
  const auto player = currentPlayer();
  engine::GameObject* itemTemplate = _emailTemplate.Get();
  // The template's parent is the container, so the copies are placed beside the template.
  engine::GameObject* parent = itemTemplate != nullptr ? itemTemplate->Parent() : nullptr;
  if (!player || parent == nullptr) return;
  const std::weak_ptr<MessagesPage> self = std::static_pointer_cast<MessagesPage>(shared_from_this());
  const auto make = [&](GlobalMessageType type, int32_t id, bool waiting, std::optional<std::size_t> client) {
    auto item = std::make_shared<EmailItemPanel>(*itemTemplate, *parent);
    item->Bind(self);
    // The item joins the list before SetInfo, because SetInfo may call Viewed, which recounts the
    // list.
    emailClients.push_back(item);
    item->SetInfo(type, id, waiting, client);
  };
  const GlobalMessagePack& mailbox = player->globalMassagesPack;
  const auto& claims = mailbox.packOfClaimMessages;
  // The id is the position in the pack, not on the screen, so skipped cards leave gaps: of three
  // cards with the second left out, the items get ids 0 and 2.
  for (std::size_t id = 0; id < claims.size(); ++id) {
    const auto& claim = claims[id];
    if (!claim || !ListsGiftCard(*claim)) continue;
    make(GlobalMessageType::CLAIM_MESSAGE, static_cast<int32_t>(id),
         claim->MessageStatus() == GlobalMessageStatus::WAITING, std::nullopt);
  }
  // Only the first result in the pack gets an item, under id 0.
  if (!mailbox.packOfTournamentMessages.empty() && mailbox.packOfTournamentMessages[0])
    make(GlobalMessageType::TOURNAMENT_MESSAGE, 0,
         mailbox.packOfTournamentMessages[0]->MessageStatus() == GlobalMessageStatus::WAITING, std::nullopt);
  const auto& bonuses = mailbox.packOfClientMessages;
  for (std::size_t id = 0; id < bonuses.size(); ++id) {
    if (!bonuses[id]) continue;
    const std::optional<std::size_t> client = clientIndexOf(*bonuses[id], *player);
    // An e-mail without a valid client index is dropped, and so is one from a sad client, who
    // belongs to the voicemail list.
    if (!client || player->clients[*client].mod == Enumerators::ClientMod::SAD) continue;
    make(GlobalMessageType::CLIENT_MESSAGE, static_cast<int32_t>(id),
         bonuses[id]->MessageStatus() == GlobalMessageStatus::WAITING, client);
  }
  // Unread items do not recount by themselves, so the total is written here; an empty list gives
  // "0 NEW".
  ResetNewMessageCount();
}

// A card that has no Code at all is still listed.
bool MessagesPage::ListsGiftCard(const ClaimMessage& claim) { return !(claim.Code && claim.Code->empty()); }

// Counts the items' own view flags rather than the record, so a tap lowers the number even before
// its action has applied.
void MessagesPage::ResetNewMessageCount() {
  messageCount = 0;
  for (const auto& item : emailClients)
    if (!item->view) ++messageCount;
  if (engine::Text* text = _newMessageText.Get()) text->SetText(std::to_string(messageCount) + " NEW");
}

void MessagesPage::CheckRedMessages() {
  if (!rootShown()) return;
  for (const auto& item : redEmailClients) item->Destroy();
  redEmailClients = {};
  const auto player = currentPlayer();
  engine::GameObject* itemTemplate = _redEmailTemplate.Get();
  engine::GameObject* parent = itemTemplate != nullptr ? itemTemplate->Parent() : nullptr;
  if (player && parent != nullptr) {
    // One reading of the time serves the whole loop, so all clients are judged against the same
    // moment.
    const engine::DateTime now = MM::TimerManager().ServerTime();
    for (std::size_t i = 0; i < player->clients.size(); ++i) {
      const Client& client = player->clients[i];
      // A period that ends exactly now has 0 seconds left and is already out.
      if (client.mod != Enumerators::ClientMod::SAD || client.status == Enumerators::ClientStatus::UNAVALIABLE ||
          (client.redMessageTime - now).TotalSeconds() <= 0)
        continue;
      auto item = std::make_shared<RedEmailItemPanel>(*itemTemplate, *parent);
      item->Bind();
      redEmailClients.push_back(item);
      item->SetInfo(i);
    }
  }
  // Reached without a player too, so the panel then switches to the text for no messages instead
  // of keeping its old state.
  redMessageCount = static_cast<int>(redEmailClients.size());
  const bool any = redMessageCount > 0;
  setActive(_noMessages.Get(), !any);
  setActive(_importantMessages.Get(), any);
  setActive(_glowImage.Get(), any);
  if (engine::Text* label = _phoneLabel.Get()) label->gameObject().SetActive(any);
}

void MessagesPage::ResetButtons() {
  for (const auto& item : emailClients) item->ActivateButton();
}

void MessagesPage::ServerTimeUpdate(engine::DateTime serverTime) {
  for (const auto& item : emailClients) item->ServerTimeUpdate(serverTime);
  for (const auto& item : redEmailClients) item->ServerTimeUpdate(serverTime);
  // This reads the object's own flag, which stays set while the closed panel around it hides it.
  // The phone therefore blinks with the panel closed, as long as CheckRedMessages found a
  // voicemail.
  if (!activeSelf(_importantMessages.Get())) return;
  setActive(_glowImage.Get(), _glow);
  _glow = !_glow;
  // Each tick flips the caption: with three voicemails "OPEN" turns to "3 NEW" and back, and other
  // text turns to "OPEN" first.
  if (engine::Text* label = _phoneLabel.Get())
    label->SetText(label->GetText() != "OPEN" ? "OPEN" : std::to_string(redMessageCount) + " NEW");
}

// The tournament passed in is not used; both lists are read afresh from the player record.
void MessagesPage::ChangeTournament(const std::shared_ptr<Tournament>&) {
  CheckMessages();
  CheckRedMessages();
}

void MessagesPage::OnClickButtonHome() {
  sound(SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
  const std::shared_ptr<UIElement> topBar = ui.ShowPopup(UIElementEnum::POPUP_MAIN);
  // The cast gives null both for a missing popup and for one that is no ITopBarView, so the crown
  // is touched only when the bar is there.
  if (auto* bar = dynamic_cast<ITopBarView*>(topBar.get())) bar->ActivateCrown(true);
}

// Only uncovers the panel, which Show has already filled.
void MessagesPage::OnClickButtonPhone() {
  sound(SFXCode::Open_Voicemail_List);
  setActive(_tradeAlertMessages.Get(), true);
}

void MessagesPage::OnClickButtonClose() {
  sound(SFXCode::UI_keyboard_press);
  setActive(_tradeAlertMessages.Get(), false);
}

}  // namespace tolvex
