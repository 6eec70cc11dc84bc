#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/FakeHttpClient.h"

using engine::FakeHttpClient;
using engine::HttpHeaders;

namespace {

class FakeHttpClientTest : public enginetest::EngineTest {
 protected:
  FakeHttpClient http;
};

TEST_F(FakeHttpClientTest, ScriptedAnswersArriveAtThePollInOrder) {
  http.Answer("http://a/", FakeHttpClient::Reply(204, HttpHeaders{{"Date", "today"}, {"x-two", "2"}}));
  // Answers for one address queue up, and each request uses one: the first gets 204, the second
  // 200.
  http.Answer("http://a/", FakeHttpClient::Reply(200, std::nullopt, "second"));
  auto first = http.Get("http://a/", 5);
  auto other = http.Get("http://b/");
  EXPECT_FALSE(first->IsDone()) << "never within Get";
  http.Poll();
  ASSERT_TRUE(first->IsDone());
  EXPECT_FALSE(first->Response().isError);
  EXPECT_EQ(first->Response().status, 204);
  EXPECT_EQ(first->Response().headers, (HttpHeaders{{"Date", "today"}, {"x-two", "2"}}));
  EXPECT_FALSE(other->IsDone()) << "an address without an answer waits";

  auto second = http.Get("http://a/");
  http.Poll();
  EXPECT_EQ(second->Response().body, "second");
  EXPECT_FALSE(second->Response().headers.has_value());

  // An answer may come after the request; the one still waiting receives it at the next Poll.
  http.Answer("http://b/", FakeHttpClient::Failure("no route"));
  http.Poll();
  EXPECT_TRUE(other->Response().isError);
  EXPECT_EQ(other->Response().error, "no route");
  ASSERT_EQ(http.Requests().size(), 3u);
  EXPECT_EQ(http.Requests()[0].url, "http://a/");
  EXPECT_EQ(http.Requests()[0].timeoutSeconds, 5);
}

TEST_F(FakeHttpClientTest, FallbackTimeOutAndCancel) {
  auto timed = http.Get("http://slow/", 1.0);
  auto cancelled = http.Get("http://slow/", 1.0);
  // 0.9 s is still within the 1.0 s allowed; the later 0.2 makes 1.1 and passes it.
  eng->Advance(0.9);
  http.Poll();
  EXPECT_FALSE(timed->IsDone());
  cancelled->Cancel();
  EXPECT_TRUE(cancelled->IsDone()) << "a cancel completes at once";
  EXPECT_EQ(cancelled->Response().error, "cancelled");
  eng->Advance(0.2);
  http.Poll();
  ASSERT_TRUE(timed->IsDone());
  EXPECT_EQ(timed->Response().error, "timed out");
  // The first outcome stands: passing the deadline does not turn a cancelled request into a
  // timed-out one.
  EXPECT_EQ(cancelled->Response().error, "cancelled");
  EXPECT_EQ(http.WaitingCount(), 0u);

  http.AnswerAll(FakeHttpClient::Reply(200, HttpHeaders{}));
  auto any = http.Get("http://anything/");
  http.Poll();
  ASSERT_TRUE(any->IsDone());
  EXPECT_EQ(any->Response().headers, HttpHeaders{}) << "an empty set, not 'no headers'";
}

}  // namespace
