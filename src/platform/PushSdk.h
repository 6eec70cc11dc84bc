#pragma once

#include <functional>
#include <string>

namespace engine {

// The push-messaging SDK: a registration token once the app has subscribed, and received messages. Both events
// come on the SDK thread. The stand-in reports the token SdkScript gives (none: never) once per subscription;
// no message ever arrives unless a test sends one.
class PushSdk {
 public:
  static PushSdk& Current();

  // Subscribes the two handlers, replacing earlier ones; with a scripted token, reports it.
  void Subscribe(std::function<void(const std::string& token)> tokenReceived,
                 std::function<void(const std::string& sender)> messageReceived);
  // Reports `token` again, as the SDK does when it renews it.
  void ReportToken(const std::string& token);
  void ReportMessage(const std::string& sender);

 private:
  std::function<void(const std::string&)> _tokenReceived;
  std::function<void(const std::string&)> _messageReceived;
};

}  // namespace engine
