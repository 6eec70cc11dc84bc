/*
 * Plays the social network and the games platform from the outcomes set in SdkScript. A request
 * reads the script on the calling thread, then queues work that updates the shared State and calls
 * the handler on the SDK thread. Getters, switches and sign-outs act at once under the State's
 * mutex. Handlers are called with that mutex released, so they may call back into these classes.
 */
#include "platform/SocialSdk.h"

#include "engine/EngineScoped.h"
#include "engine/PlatformJournal.h"
#include "platform/SdkScript.h"
#include "platform/SdkThread.h"

namespace engine {

SocialSdk& SocialSdk::Current() { return EngineScoped<SocialSdk>::Get(); }

void SocialSdk::Init(std::function<void()> initComplete, std::function<void(bool)> visibility) {
  // The work shares ownership of the state instead of capturing `this`, so it stays valid if the
  // SDK object goes first.
  SdkThread::Current().Run([state = _state, initComplete = std::move(initComplete)] {
    {
      std::lock_guard lock(state->mutex);
      // Set before the handler runs, so IsInitialized is already true inside it.
      state->initialized = true;
    }
    if (initComplete) initComplete();
  });
}

bool SocialSdk::IsInitialized() const {
  std::lock_guard lock(_state->mutex);
  return _state->initialized;
}

void SocialSdk::ActivateApp() {
  std::lock_guard lock(_state->mutex);
  ++_state->activations;
}

void SocialSdk::SetAdvertiserTracking(bool enabled) {
  std::lock_guard lock(_state->mutex);
  _state->tracking = enabled;
}

void SocialSdk::SetDataProcessingOptions(std::vector<std::string>) {}

bool SocialSdk::AdvertiserTracking() const {
  std::lock_guard lock(_state->mutex);
  return _state->tracking;
}

int SocialSdk::Activations() const {
  std::lock_guard lock(_state->mutex);
  return _state->activations;
}

void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                         std::function<void(const std::string&)> done) {
  _permissions = std::move(permissions);
  // Read here and not in the work, since the script belongs to the main thread.
  const SdkScript::SignIn outcome = SdkScript::Current().social;
  if (outcome == SdkScript::SignIn::Never) return;
  // The journal line is written on the main thread at the start of a frame, and is dropped if the
  // state has gone by then.
  const auto announce = SdkThread::Current().ToMainThread<>(_state, [] { PlatformJournal::Add("sign-in: social"); });
  SdkThread::Current().Run([state = _state, done = std::move(done), outcome, announce] {
    std::string error;
    // A refusal is not an error: `done` gets an empty text and loggedIn is left as it was, so the
    // caller must ask IsLoggedIn.
    if (outcome == SdkScript::SignIn::Error) error = "the sign-in failed";
    if (outcome == SdkScript::SignIn::User) {
      {
        std::lock_guard lock(state->mutex);
        state->loggedIn = true;
      }
      // Announced before `done`, so the journal line is queued ahead of whatever the handler
      // passes to the main thread.
      announce();
    }
    if (done) done(error);
  });
}

bool SocialSdk::IsLoggedIn() const {
  std::lock_guard lock(_state->mutex);
  return _state->loggedIn;
}

void SocialSdk::Query(const std::string& path, std::function<void(const std::string&, const Fields&)> done) {
  const std::string id = SdkScript::Current().socialUserId;
  // The login flag is read inside the work, so a query made right after a login sees that login's
  // result, as work runs in order.
  SdkThread::Current().Run([state = _state, done = std::move(done), id] {
    bool loggedIn = false;
    {
      std::lock_guard lock(state->mutex);
      loggedIn = state->loggedIn;
    }
    if (!done) return;
    if (!loggedIn) {
      done("no user is logged in", {});
      return;
    }
    done("", Fields{{"id", id}, {"first_name", ""}, {"last_name", ""}});
  });
}

void SocialSdk::LogOut() {
  std::lock_guard lock(_state->mutex);
  _state->loggedIn = false;
}

GamesPlatform& GamesPlatform::Current() { return EngineScoped<GamesPlatform>::Get(); }

bool GamesPlatform::IsSignedIn() const {
  std::lock_guard lock(_state->mutex);
  return _state->signedIn;
}

void GamesPlatform::Authenticate(std::function<void(bool)> done) {
  // Counts every request, even one that is never answered.
  ++_requests;
  const SdkScript& script = SdkScript::Current();
  const SdkScript::SignIn outcome = script.games;
  if (outcome == SdkScript::SignIn::Never) return;
  const std::string name = script.gamesUserName;
  const auto announce =
      SdkThread::Current().ToMainThread<>(_state, [name] { PlatformJournal::Add("sign-in: games " + name); });
  SdkThread::Current().Run([state = _state, done = std::move(done), outcome, id = script.gamesUserId, name, announce] {
    const bool success = outcome == SdkScript::SignIn::User;
    if (success) {
      {
        // Flag, id and name change under one lock, so no reader finds the user signed in with the
        // id still missing.
        std::lock_guard lock(state->mutex);
        state->signedIn = true;
        state->id = id;
        state->name = name;
      }
      announce();
    }
    if (done) done(success);
  });
}

void GamesPlatform::SignOut() {
  std::lock_guard lock(_state->mutex);
  _state->signedIn = false;
  _state->id.clear();
  _state->name.clear();
}

// Returns a copy, because a reference would be read after the lock is released.
std::string GamesPlatform::UserId() const {
  std::lock_guard lock(_state->mutex);
  return _state->id;
}

std::string GamesPlatform::UserName() const {
  std::lock_guard lock(_state->mutex);
  return _state->name;
}

}  // namespace engine
