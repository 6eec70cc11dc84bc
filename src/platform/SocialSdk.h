#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The social network SDK: initialisation, app activation, the advertiser-tracking switch, the data-processing
// options of its ad network, login with read permissions, a profile query and logout. Its callbacks come on the
// SDK thread. The stand-in signs in as SdkScript says (the journal line "sign-in: social"; the user id is never
// written) and answers the profile query with the user's id.
class SocialSdk {
 public:
  using Fields = std::map<std::string, std::string>;

  static SocialSdk& Current();

  // `initComplete` once initialised; `visibility` with false when the SDK hides the game and true when it shows
  // it again.
  void Init(std::function<void()> initComplete, std::function<void(bool shown)> visibility);
  bool IsInitialized() const;
  void ActivateApp();
  void SetAdvertiserTracking(bool enabled);
  void SetDataProcessingOptions(std::vector<std::string> options);
  // `done` with the error text, empty when none; IsLoggedIn tells whether the user signed in.
  void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const std::string& error)> done);
  bool IsLoggedIn() const;
  // A GET of `path` ("/me?fields=..."): `done` with the error text and the fields of the answer.
  void Query(const std::string& path, std::function<void(const std::string& error, const Fields& fields)> done);
  void LogOut();

  // What the game set, for tests.
  bool AdvertiserTracking() const;
  int Activations() const;
  const std::vector<std::string>& Permissions() const { return _permissions; }

 private:
  struct State {
    mutable std::mutex mutex;
    bool initialized = false;
    bool loggedIn = false;
    bool tracking = false;
    int activations = 0;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
  std::vector<std::string> _permissions;
};

// The games-platform sign-in: the local user's signed-in flag, sign-in with a result, sign-out, the user's id and
// display name. The sign-in's result comes on the SDK thread. The stand-in answers as SdkScript says and
// announces a sign-in as the journal line "sign-in: games NAME".
class GamesPlatform {
 public:
  static GamesPlatform& Current();

  // Makes the games platform the active social platform.
  void Activate() { _active = true; }
  bool IsActive() const { return _active; }
  bool IsSignedIn() const;
  void Authenticate(std::function<void(bool success)> done);
  void SignOut();
  std::string UserId() const;
  std::string UserName() const;
  int SignInRequests() const { return _requests; }

 private:
  struct State {
    mutable std::mutex mutex;
    bool signedIn = false;
    std::string id;
    std::string name;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
  bool _active = false;
  int _requests = 0;
};

}  // namespace engine
