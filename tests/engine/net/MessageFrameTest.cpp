/*
 * Checks the packet format, a four-byte little-endian byte count followed by UTF-8 text, and an
 * in-memory link that stands in for a connection. Frame and Unframe must undo each other, and a
 * refused packet must carry a reason. On the link, Accept opens the way for sending, and incoming
 * events queue until Poll collects them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/LoopbackMessageLink.h"
#include "engine/net/MessageFrame.h"

namespace {

using engine::MessageFrame;

MessageFrame::Read unframe(const std::string& packet) {
  return MessageFrame::Unframe(reinterpret_cast<const std::uint8_t*>(packet.data()), packet.size());
}

TEST(MessageFrame, CountIsLittleEndianUtf8BytesAndReadsBack) {
  // The explicit length is needed because a plain literal would end at its first zero byte.
  EXPECT_EQ(MessageFrame::Frame(""), std::string("\0\0\0\0", 4));
  const std::string text = "16\u25B2";  // 2 digits and a 3-byte mark
  const std::string packet = MessageFrame::Frame(text);
  EXPECT_EQ(packet, std::string("\x05\0\0\0", 4) + text);
  const auto read = unframe(packet);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.text, text);
  // 300 is 0x012C, so the low byte 2C comes first; a count below 256 could not show the byte
  // order.
  EXPECT_EQ(MessageFrame::Frame(std::string(300, 'a')).substr(0, 4), std::string("\x2C\x01\0\0", 4));
}

TEST(MessageFrame, RefusesBadPacketsWithAReason) {
  struct Row {
    const char* what;
    std::string packet;
  };
  // The count must match the bytes that follow exactly, neither more nor less. The last three rows
  // have correct counts, so only UTF-8 checking can refuse them.
  const Row rows[] = {
      {"short", std::string("\x01\0", 2)},
      {"count past the bytes", std::string("\x09\0\0\0abc", 7)},
      {"count short of the bytes", std::string("\x01\0\0\0abc", 7)},
      {"near a billion", std::string("\xFF\xC9\x9A\x3B", 4) + "x"},
      {"not UTF-8", std::string("\x02\0\0\0\xC3\x28", 6)},
      {"overlong", std::string("\x02\0\0\0\xC0\xAF", 6)},
      {"surrogate", std::string("\x03\0\0\0\xED\xA0\x80", 7)},
  };
  for (const Row& row : rows) {
    const auto read = unframe(row.packet);
    EXPECT_FALSE(read.ok) << row.what;
    EXPECT_FALSE(read.reason.empty()) << row.what;
  }
}

TEST(LoopbackMessageLink, NothingFlowsBeforeAcceptAndEventsWaitForThePoll) {
  engine::LoopbackMessageLink link;
  link.Connect("127.0.0.1", 5055, "ABCDEF");
  EXPECT_TRUE(link.IsRunning());
  EXPECT_FALSE(link.Send("early"));
  link.Accept();
  EXPECT_TRUE(link.Send("hello"));
  link.Deliver("answer");
  std::vector<engine::LinkEvent> events;
  link.Poll(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, engine::LinkEventKind::Connected);
  EXPECT_EQ(events[1].text, "answer");
  EXPECT_EQ(link.sent, std::vector<std::string>{"hello"});
  // Poll replaces the vector's contents: the two earlier events are gone though the caller never
  // cleared it.
  link.Poll(events);
  EXPECT_TRUE(events.empty());
}

}  // namespace
