/*
 * Hands push events to the subscribed handlers as work queued on the SDK thread, so no handler
 * runs on the caller's stack.
 */
#include "platform/PushSdk.h"

#include "engine/EngineScoped.h"
#include "platform/SdkScript.h"
#include "platform/SdkThread.h"

namespace engine {

PushSdk& PushSdk::Current() { return EngineScoped<PushSdk>::Get(); }

void PushSdk::Subscribe(std::function<void(const std::string&)> tokenReceived,
                        std::function<void(const std::string&)> messageReceived) {
  _tokenReceived = std::move(tokenReceived);
  _messageReceived = std::move(messageReceived);
  if (const auto& token = SdkScript::Current().pushToken) ReportToken(*token);
}

void PushSdk::ReportToken(const std::string& token) {
  // The handler is copied into the work, so a later Subscribe neither races with the SDK thread
  // nor redirects an event already queued.
  SdkThread::Current().Run([handler = _tokenReceived, token] {
    if (handler) handler(token);
  });
}

void PushSdk::ReportMessage(const std::string& sender) {
  SdkThread::Current().Run([handler = _messageReceived, sender] {
    if (handler) handler(sender);
  });
}

}  // namespace engine
