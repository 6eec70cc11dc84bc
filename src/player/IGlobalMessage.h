#pragma once

#include <optional>
#include <string>

#include "core/Enumerators.h"
#include "engine/DateTime.h"

namespace tolvex {

// A message of the player's mailbox. Each kind of message is its own class with a list of its own in the mailbox;
// a message is addressed by its type and its index in that list.
class IGlobalMessage {
 public:
  virtual ~IGlobalMessage() = default;

  virtual Enumerators::GlobalMessageType MessageType() const = 0;
  virtual void SetMessageType(Enumerators::GlobalMessageType value) = 0;
  virtual Enumerators::GlobalMessageStatus MessageStatus() const = 0;
  virtual void SetMessageStatus(Enumerators::GlobalMessageStatus value) = 0;
  virtual const std::optional<std::string>& Title() const = 0;
  virtual void SetTitle(std::optional<std::string> value) = 0;
  virtual const std::optional<std::string>& Description() const = 0;
  virtual void SetDescription(std::optional<std::string> value) = 0;
  virtual engine::DateTime MessageTime() const = 0;
  virtual void SetMessageTime(engine::DateTime value) = 0;

 protected:
  IGlobalMessage() = default;
  IGlobalMessage(const IGlobalMessage&) = default;
  IGlobalMessage& operator=(const IGlobalMessage&) = default;
};

}  // namespace tolvex
