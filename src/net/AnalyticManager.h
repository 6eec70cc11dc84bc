#pragma once

#include <vector>

#include "core/IService.h"
#include "core/IAnalyticManager.h"

namespace tolvex {

// The analytics service. Until the analytics back-end is linked it keeps the events it was asked to log.
class AnalyticManager : public IAnalyticManager, public IService {
 public:
  void SendEvent(Enumerators::AnalyticEvents eventType) override { _sentEvents.push_back(eventType); }

  // The events asked for so far, oldest first.
  const std::vector<Enumerators::AnalyticEvents>& SentEvents() const { return _sentEvents; }

 private:
  std::vector<Enumerators::AnalyticEvents> _sentEvents;
};

}  // namespace tolvex
