/*
 * Checks the libcurl client against a scripted server on loopback. A test scripts an answer, sends
 * a request and drives it with finish, which waits for a transfer to end and then calls Poll,
 * where the request gets its response. Cancelling a request, or destroying its client, completes
 * it without a Poll. The cases cover headers, statuses, sending a request again, transport
 * failures and cancelling.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LoopbackHttpServer.h"
#include "platform/CurlHttpClient.h"

using engine::CurlHttpClient;
using engine::HttpHeaders;
using engine::HttpRequest;

namespace {

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // libcurl takes proxies from these environment variables, so one set on the machine could draw
    // the loopback requests away from the test server.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      ::unsetenv(name);
  }

  // Polls as a frame would, each time something has finished, until the request is done.
  void finish(const std::shared_ptr<HttpRequest>& request) {
    while (!request->IsDone()) {
      // Besides reporting the time-out, the assertion returns from finish, which would otherwise
      // loop for as long as the request stays open.
      ASSERT_TRUE(http.WaitForFinished(std::chrono::seconds(10))) << "no answer";
      http.Poll();
    }
  }

  // Members are destroyed in reverse order, so the client closes its transfers while the server is
  // still running.
  platformtest::LoopbackHttpServer server;
  CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, AnswerKeepsHeaderNamesAndOrderAsReceived) {
  server.Answer("/generate_204",
                "HTTP/1.1 200 OK\r\n"
                "Date: Mon, 05 Jan 2026 10:00:00 GMT\r\n"
                "x-lower: one\r\n"
                "Set-Cookie: a=1\r\n"
                "Set-Cookie: b=2\r\n"
                "Folded: first\r\n"
                "  second\r\n"
                "Content-Length: 5\r\n"
                "Connection: close\r\n"
                "\r\n"
                "hello");
  auto request = http.Get(server.Url("/generate_204"), 10);
  ASSERT_TRUE(http.WaitForFinished(std::chrono::seconds(10)));
  // The transfer has ended, as the wait above confirmed, yet the request stays open until Poll
  // runs inside finish.
  EXPECT_FALSE(request->IsDone()) << "completions arrive through Poll only";
  finish(request);

  const auto& r = request->Response();
  EXPECT_FALSE(r.isError) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  // Repeated names stay separate entries, as the two cookies show, and a folded line joins its
  // header with one space: "first" and "  second" become "first second".
  EXPECT_EQ(r.headers, (HttpHeaders{{"Date", "Mon, 05 Jan 2026 10:00:00 GMT"},
                                    {"x-lower", "one"},
                                    {"Set-Cookie", "a=1"},
                                    {"Set-Cookie", "b=2"},
                                    {"Folded", "first second"},
                                    {"Content-Length", "5"},
                                    {"Connection", "close"}}));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(server.Requests()[0].starts_with("GET /generate_204 HTTP/1.1\r\n"));
}

TEST_F(CurlHttpClientTest, AnyStatusIsAnAnswerAndNoHeaderLinesIsAnEmptySet) {
  server.Answer("/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope");
  server.Answer("/bare", "HTTP/1.0 204 No Content\r\n\r\n");
  auto missing = http.Get(server.Url("/missing"));
  auto bare = http.Get(server.Url("/bare"));
  finish(missing);
  finish(bare);
  EXPECT_FALSE(missing->Response().isError);
  EXPECT_EQ(missing->Response().status, 404);
  EXPECT_EQ(missing->Response().body, "nope");
  EXPECT_FALSE(bare->Response().isError) << bare->Response().error;
  EXPECT_EQ(bare->Response().status, 204);
  // headers is optional: an answer without header lines holds an empty list, while a transport
  // failure holds no value at all.
  EXPECT_EQ(bare->Response().headers, HttpHeaders{});
}

TEST_F(CurlHttpClientTest, ARequestSentAgainGetsTheNewAnswer) {
  server.Answer("/check", "HTTP/1.1 204 No Content\r\nDate: first\r\nConnection: close\r\n\r\n");
  auto request = http.Get(server.Url("/check"), 10);
  EXPECT_FALSE(http.Repeat(*request)) << "not while it is out";
  finish(request);
  server.Answer("/check", "HTTP/1.1 200 OK\r\nDate: second\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  ASSERT_TRUE(http.Repeat(*request));
  EXPECT_FALSE(request->IsDone());
  finish(request);
  EXPECT_EQ(request->Response().status, 200);
  EXPECT_EQ(request->Response().headers, (HttpHeaders{{"Date", "second"}, {"Content-Length", "2"}, {"Connection", "close"}}));
  EXPECT_EQ(request->Response().body, "ok");
  // Two requests in all: the Repeat refused while the first was out sent nothing.
  EXPECT_EQ(server.Requests().size(), 2u);

  // One cancelled while out comes back to be sent again only once its transfer is back.
  server.Hold("/slow");
  auto slow = http.Get(server.Url("/slow"));
  slow->Cancel();
  EXPECT_FALSE(http.Repeat(*slow));
  CurlHttpClient other;
  EXPECT_FALSE(other.Repeat(*request)) << "another client's request";
}

TEST_F(CurlHttpClientTest, TransportFailuresAreErrorsWithoutAnAnswer) {
  server.Hold("/slow");
  int closedPort = 0;
  {
    // This server lives just long enough to name a port; once it is gone nothing listens there and
    // a connection is refused.
    platformtest::LoopbackHttpServer gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* what;
    std::string url;
    double timeout;
  };
  // The held path never answers, so its 0.3 second limit has to end the request, well inside the
  // 10 seconds finish waits.
  for (const Case& c : {Case{"time-out", server.Url("/slow"), 0.3},
                        Case{"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 5},
                        Case{"not a web address", "file:///etc/passwd", 5}}) {
    SCOPED_TRACE(c.what);
    auto request = http.Get(c.url, c.timeout);
    finish(request);
    const auto& r = request->Response();
    EXPECT_TRUE(r.isError);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.headers.has_value());
    EXPECT_TRUE(r.body.empty());
  }
}

TEST_F(CurlHttpClientTest, CancelCompletesAtOnceAndClosingCancelsTheRest) {
  server.Hold("/slow");
  auto cancelled = http.Get(server.Url("/slow"));
  cancelled->Cancel();
  ASSERT_TRUE(cancelled->IsDone());
  EXPECT_TRUE(cancelled->Response().isError);
  EXPECT_EQ(cancelled->Response().error, "cancelled");

  std::shared_ptr<HttpRequest> open;
  {
    CurlHttpClient shortLived;
    // The request outlives its client through the shared pointer, so its response can still be
    // read after the scope ends.
    open = shortLived.Get(server.Url("/slow"));
  }
  ASSERT_TRUE(open->IsDone());
  EXPECT_EQ(open->Response().error, "cancelled");
  // A cancelled transfer may still be wound up in a later Poll, which must leave the response as
  // it was.
  http.Poll();
  EXPECT_EQ(cancelled->Response().error, "cancelled");
}

}  // namespace
