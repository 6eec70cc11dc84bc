/*
 * Connects the ENet client link and message host over loopback and checks the events each end
 * reports. pump polls both ends in turn and appends their events to clientEvents and hostEvents,
 * which the tests read afterwards. Both lists grow through a whole test, so sizes and indexes
 * count the events of earlier pumps too. The last test uses a raw ENet host in place of the client
 * link, to send packets of its own making.
 */
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/net/MessageFrame.h"
#include "platform/EnetLink.h"

namespace {

using engine::LinkEvent;
using engine::LinkEventKind;

// A host on a free loopback port and the events of both ends, pumped in turns until nothing moves.
class EnetLinkTest : public ::testing::Test {
 protected:
  void pump(const std::function<void()>& extra = {}) {
    int quiet = 0;
    // One empty round does not prove that nothing is under way, so the pump ends only after 30 in
    // a row, and an event at either end starts the count again. The limit of 20000 rounds ends a
    // pump that never settles.
    for (int round = 0; round < 20000 && quiet < 30; ++round) {
      client.Poll(batch);
      bool moved = !batch.empty();
      clientEvents.insert(clientEvents.end(), batch.begin(), batch.end());
      host.Poll(batch);
      moved = moved || !batch.empty();
      hostEvents.insert(hostEvents.end(), batch.begin(), batch.end());
      // extra runs once a round but does not count as movement.
      if (extra) extra();
      quiet = moved ? 0 : quiet + 1;
    }
  }
  static std::vector<LinkEventKind> kinds(const std::vector<LinkEvent>& events) {
    std::vector<LinkEventKind> out;
    for (const auto& e : events) out.push_back(e.kind);
    return out;
  }

  // Port 0 lets the system pick a free port, which the tests then read from Port().
  engine::EnetMessageHost host{"127.0.0.1", 0, "TQDOLy"};
  engine::EnetClientLink client;
  std::vector<LinkEvent> batch, clientEvents, hostEvents;
};

TEST_F(EnetLinkTest, TheRightKeyOpensTheLinkAndTextsFlowBothWaysInOrder) {
  client.Connect("127.0.0.1", host.Port(), "TQDOLy");
  // A text sent before the link is open is refused, not queued: the host later sees its Connected
  // event and three texts, four events in all.
  EXPECT_FALSE(client.Send("too early"));
  pump();
  ASSERT_THAT(kinds(clientEvents), testing::ElementsAre(LinkEventKind::Connected));
  ASSERT_THAT(kinds(hostEvents), testing::ElementsAre(LinkEventKind::Connected));
  const auto peer = hostEvents[0].peer;
  // The empty text is a message in its own right and must arrive as an event between the other
  // two.
  for (const char* text : {"1\u25B2a", "", "3\u25B2c"}) EXPECT_TRUE(client.Send(text));
  EXPECT_TRUE(host.Send(peer, "26\u25B2answer"));
  pump();
  ASSERT_EQ(hostEvents.size(), 4u);
  EXPECT_EQ(hostEvents[1].text, "1\u25B2a");
  EXPECT_EQ(hostEvents[2].text, "");
  EXPECT_EQ(hostEvents[3].text, "3\u25B2c");
  ASSERT_EQ(clientEvents.size(), 2u);
  EXPECT_EQ(clientEvents[1].text, "26\u25B2answer");

  client.Stop();
  pump();
  EXPECT_FALSE(client.IsRunning());
  EXPECT_EQ(hostEvents.back().kind, LinkEventKind::Disconnected);
  EXPECT_EQ(clientEvents.size(), 2u) << "a stop of our own reports nothing";
}

TEST_F(EnetLinkTest, TheHostCanDropAPeerWhichHearsWhy) {
  client.Connect("127.0.0.1", host.Port(), "TQDOLy");
  pump();
  ASSERT_EQ(hostEvents.size(), 1u);
  host.Disconnect(hostEvents[0].peer, engine::enetlink::Kicked);
  pump();
  ASSERT_THAT(kinds(clientEvents), testing::ElementsAre(LinkEventKind::Connected, LinkEventKind::Disconnected));
  EXPECT_EQ(clientEvents[1].reason, "Kicked");
  client.Connect("127.0.0.1", host.Port(), "TQDOLy");
  pump();
  EXPECT_EQ(clientEvents.back().kind, LinkEventKind::Connected) << "a new attempt after the drop connects";
}

TEST_F(EnetLinkTest, AWrongKeyIsRefusedWithAReasonAndNeverShown) {
  // Capturing starts before the connection attempt, so the lines logged during the whole refusal
  // are searched for both keys.
  engine::LogCapture log;
  client.Connect("127.0.0.1", host.Port(), "WRONGK");
  pump();
  ASSERT_THAT(kinds(clientEvents), testing::ElementsAre(LinkEventKind::Disconnected));
  EXPECT_EQ(clientEvents[0].reason, "ConnectionKeyRefused");
  EXPECT_TRUE(hostEvents.empty());
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("WRONGK"), std::string::npos) << line;
    EXPECT_EQ(line.find("TQDOLy"), std::string::npos) << line;
  }
}

TEST_F(EnetLinkTest, AnIPv6HostEndsTheAttemptWithAClearReason) {
  client.Connect("::1", 5055, "TQDOLy");
  // A single Poll is enough here, as this attempt ends without any answer from a host.
  client.Poll(batch);
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_EQ(batch[0].reason, "IPv6Unsupported");
}

// A peer that speaks the handshake and then sends what no client should: each packet is dropped with a line,
// the host stays up, and a good text after them still arrives.
TEST_F(EnetLinkTest, TheHostDropsBadPacketsAndCarriesOn) {
  engine::LogCapture log;
  ENetHost* raw = enet_host_create(nullptr, 1, 2, 0, 0);
  ASSERT_NE(raw, nullptr);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(host.Port());
  ENetPeer* peer = enet_host_connect(raw, &address, 2, 0);
  auto send = [&](std::uint8_t channel, const std::string& bytes) {
    // ENet keeps reliable packets in order within one channel. Here the texts use channel 0 and
    // the key channel 1.
    enet_peer_send(peer, channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  };
  bool connected = false;
  // The raw host must be serviced along with the other two, so this is passed to pump as its extra
  // step. A received packet belongs to the receiver, who has to destroy it.
  auto serviceRaw = [&] {
    ENetEvent event;
    while (enet_host_service(raw, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  };
  pump(serviceRaw);
  ASSERT_TRUE(connected);
  send(0, engine::MessageFrame::Frame("before the key"));
  send(1, engine::MessageFrame::Frame("TQDOLy"));
  send(0, std::string("\xFF\xC9\x9A\x3B", 4) + "tiny");
  // The lengths are given explicitly because these literals contain zero bytes, at which a plain C
  // string would end.
  send(0, std::string("\x02\0", 2));
  send(0, std::string("\x02\0\0\0\xC3\x28", 6));
  send(0, engine::MessageFrame::Frame("good"));
  pump(serviceRaw);
  std::vector<std::string> texts;
  for (const auto& e : hostEvents)
    if (e.kind == LinkEventKind::Received) texts.push_back(e.text);
  EXPECT_THAT(texts, testing::ElementsAre("good"));
  int dropped = 0;
  for (const auto& line : log.Lines()) dropped += line.find("Link: dropped") != std::string::npos;
  // The four are the text sent before the key and the three packets built by hand; the key and the
  // last text are not dropped.
  EXPECT_EQ(dropped, 4);
  enet_host_destroy(raw);
}

}  // namespace
