/*
 * Stores the state common to the message classes and gives each of them ready-made table entries
 * for it. A derived class passes itself as M to HeaderFields, as ClientMessage does to build its
 * Fields(). The table is formed here because the members are private and a derived class could not
 * take their addresses itself.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "player/IGlobalMessage.h"
#include "core/RecordFields.h"

namespace tolvex {

// The five members every message kind shares, and their text entries: each message class lists HeaderFields()
// first in its member table, then its own members.
class GlobalMessageBase : public IGlobalMessage {
 public:
  Enumerators::GlobalMessageType MessageType() const final { return messageType_; }
  void SetMessageType(Enumerators::GlobalMessageType value) final { messageType_ = value; }
  Enumerators::GlobalMessageStatus MessageStatus() const final { return messageStatus_; }
  void SetMessageStatus(Enumerators::GlobalMessageStatus value) final { messageStatus_ = value; }
  const std::optional<std::string>& Title() const final { return title_; }
  // A missing value and an empty string stay distinct; the setter stores whichever it is given.
  void SetTitle(std::optional<std::string> value) final { title_ = std::move(value); }
  const std::optional<std::string>& Description() const final { return description_; }
  void SetDescription(std::optional<std::string> value) final { description_ = std::move(value); }
  engine::DateTime MessageTime() const final { return messageTime_; }
  void SetMessageTime(engine::DateTime value) final { messageTime_ = value; }

 protected:
  // Protected, so a message is made only through a derived class.
  GlobalMessageBase() = default;
  GlobalMessageBase(Enumerators::GlobalMessageType type, Enumerators::GlobalMessageStatus status,
                    std::optional<std::string> title, std::optional<std::string> description, engine::DateTime time)
      : messageType_(type),
        messageStatus_(status),
        title_(std::move(title)),
        description_(std::move(description)),
        messageTime_(time) {}

  template <class M>
  static constexpr auto HeaderFields() {
    // The quoted names are independent of the C++ member names, so a member can be renamed without
    // changing its entry.
    return std::tuple{
        BaseField<M>("MessageType", &GlobalMessageBase::messageType_),
        BaseField<M>("MessageStatus", &GlobalMessageBase::messageStatus_),
        BaseField<M>("Title", &GlobalMessageBase::title_),
        BaseField<M>("Description", &GlobalMessageBase::description_),
        BaseField<M>("MessageTime", &GlobalMessageBase::messageTime_),
    };
  }

 private:
  // GlobalMessagePack picks a list by the object's class or by the type passed to it, not by this
  // value, so setting it does not move a message to another list.
  Enumerators::GlobalMessageType messageType_ = Enumerators::GlobalMessageType::SYSTEM;
  Enumerators::GlobalMessageStatus messageStatus_ = Enumerators::GlobalMessageStatus::ACCEPTED;
  std::optional<std::string> title_;
  std::optional<std::string> description_;
  // Default-constructed, this is the smallest date.
  engine::DateTime messageTime_;
};

}  // namespace tolvex
