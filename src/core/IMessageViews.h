#pragma once

namespace tolvex {

// The home page's count of unread messages, refreshed when the mailbox or a client changes.
class IMessageCountView {
 public:
  virtual ~IMessageCountView() = default;

  virtual void CheckCountMessages() = 0;
};

// The inbox, refreshed when the mailbox or a client changes.
class IInboxView {
 public:
  virtual ~IInboxView() = default;

  virtual void CheckMessages() = 0;
  virtual void CheckRedMessages() = 0;
  virtual void ResetButtons() = 0;
};

}  // namespace tolvex
