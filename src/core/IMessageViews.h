#pragma once

namespace tolvex {

// The home page's count of unread messages, refreshed when the mailbox or a client changes.
class IMessageCountView {
 public:
  virtual ~IMessageCountView() = default;

  virtual void CheckCountMessages() = 0;
};

// The home page's net-worth button, faded in before a vanity purchase changes the net worth it shows.
class INetWorthView {
 public:
  virtual ~INetWorthView() = default;

  virtual void ShowNetWorth() = 0;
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
