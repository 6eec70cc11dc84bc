/*
 * Checks a client that creates the one behind it only when a first request is made. The factory
 * counts its runs, throws when startError is set and otherwise returns the fake, whose list shows
 * which requests were passed on. Tests wait for the start and then Poll before they look for
 * waiting requests.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/FakeHttpClient.h"
#include "platform/OnDemandHttpClient.h"

using engine::FakeHttpClient;
using engine::OnDemandHttpClient;

namespace {

class OnDemandHttpClientTest : public ::testing::Test {
 protected:
  // The factory uses members declared after http, which works because it runs at the first
  // request, when they have been initialised.
  OnDemandHttpClient http{[this] {
    ++starts;
    if (!startError.empty()) throw std::runtime_error(startError);
    return fake;
  }};
  std::shared_ptr<FakeHttpClient> fake = std::make_shared<FakeHttpClient>();
  int starts = 0;
  std::string startError;
};

TEST_F(OnDemandHttpClientTest, StartsTheClientOnlyForTheFirstRequestAndPassesWaitingOnesOn) {
  for (int frame = 0; frame < 3; ++frame) http.Poll();
  http.WaitUntilStarted();
  EXPECT_EQ(starts, 0);

  auto first = http.Get("http://a/1", 4);
  auto dropped = http.Get("http://a/2");
  dropped->Cancel();
  EXPECT_TRUE(dropped->IsDone());
  EXPECT_EQ(dropped->Response().error, "cancelled");
  EXPECT_FALSE(http.Repeat(*dropped));
  http.WaitUntilStarted();
  EXPECT_FALSE(first->IsDone());
  http.Poll();
  // The request cancelled while waiting never reaches the fake.
  ASSERT_EQ(fake->Requests().size(), 1u);
  EXPECT_EQ(fake->Requests()[0].url, "http://a/1");
  EXPECT_EQ(fake->Requests()[0].timeoutSeconds, 4);

  fake->Answer("http://a/1", FakeHttpClient::Reply(204, engine::HttpHeaders{}));
  http.Poll();
  ASSERT_TRUE(first->IsDone());
  EXPECT_EQ(first->Response().status, 204);
  ASSERT_TRUE(http.Repeat(*first));
  EXPECT_FALSE(first->IsDone());
  auto later = http.Get("http://a/3");
  EXPECT_EQ(starts, 1);
  // The first request, its repeat and the third one: once started, both later calls go on without
  // another Poll.
  ASSERT_EQ(fake->Requests().size(), 3u);
  EXPECT_TRUE(fake->Requests()[1].repeated);
  EXPECT_EQ(fake->Requests()[2].url, "http://a/3");
}

TEST_F(OnDemandHttpClientTest, AClientThatCannotStartFailsEveryRequestWithItsReason) {
  startError = "libcurl failed to start";
  auto waiting = http.Get("http://a/1");
  http.WaitUntilStarted();
  http.Poll();
  auto later = http.Get("http://a/2");
  for (const auto& request : {waiting, later}) {
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Response().isError);
    EXPECT_EQ(request->Response().error, "libcurl failed to start");
  }
  // The request made after the failure completes at once with the same reason, without a second
  // attempt to start.
  EXPECT_EQ(starts, 1);
}

TEST_F(OnDemandHttpClientTest, RequestsStillWaitingAtTheEndCompleteAsCancelled) {
  std::shared_ptr<engine::HttpRequest> waiting;
  {
    OnDemandHttpClient client([this] { return fake; });
    waiting = client.Get("http://a/1");
  }
  ASSERT_TRUE(waiting->IsDone());
  EXPECT_EQ(waiting->Response().error, "cancelled");
  EXPECT_TRUE(fake->Requests().empty());
}

}  // namespace
