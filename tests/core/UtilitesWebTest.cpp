/*
 * Tests the parts of Utilites that reach the network: fetching the start of a web page, the
 * internet probe and sending mail. The web tests pass in a fake client that hands back a prepared
 * answer after a set number of polls, so no real server is asked. The mail tests hold only calls
 * that must throw, most of them with a temporary data directory in place. Probe address, mail host
 * and data directory are set through static calls and outlast a test, so they are cleared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "core/Utilites.h"

using tolvex::Utilites;

namespace {

// The fields are public so that the client can change what the interface only lets a caller read.
// done starts false, which forces the code under test to poll.
class FakeRequest : public engine::HttpRequest {
 public:
  bool IsDone() const override { return done; }
  const engine::HttpResponse& Response() const override { return response; }
  void Cancel() override { cancelled = true; }

  bool done = false;
  bool cancelled = false;
  engine::HttpResponse response;
};

// Answers every request with `answer` on the given poll, as the engine's client does within a frame.
class FakeHttpClient : public engine::HttpClient {
 public:
  std::shared_ptr<engine::HttpRequest> Get(const std::string& url, double) override {
    urls.push_back(url);
    request = std::make_shared<FakeRequest>();
    // The answer is copied at this point, so a test that changes answer later affects only later
    // requests.
    request->response = answer;
    return request;
  }
  void Poll() override {
    ++polls;
    // polls runs over the client's whole life and is not reset by Get. With answerOnPoll at 3 the
    // first request needs three polls, and a later one on the same client is done after a single
    // poll.
    if (request && polls >= answerOnPoll) request->done = true;
  }

  engine::HttpResponse answer;
  int answerOnPoll = 1;
  int polls = 0;
  std::vector<std::string> urls;
  std::shared_ptr<FakeRequest> request;
};

engine::HttpResponse Answer(long status, std::string body) {
  engine::HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

TEST(UtilitesWeb, PageIsCutOrFilledToEightyCharacters) {
  FakeHttpClient client;
  client.answer = Answer(200, "<html>hi</html>");
  client.answerOnPoll = 3;
  const std::string page = Utilites::GetHtmlFromUri(client, "https://quotes.example/page?q=1");
  EXPECT_EQ(client.urls, std::vector<std::string>{"https://quotes.example/page?q=1"});
  EXPECT_EQ(client.polls, 3);
  // The page has 15 characters, so 65 zero characters fill it up to 80.
  EXPECT_EQ(page, "<html>hi</html>" + std::string(65, '\0'));

  // Characters, not bytes: 100 two-byte letters give 80 of them; a byte-order mark does not count.
  std::string letters;
  for (int i = 0; i < 100; ++i) letters += "é";
  client.answer = Answer(298, "\xEF\xBB\xBF" + letters);
  std::string expected;
  for (int i = 0; i < 80; ++i) expected += "é";
  EXPECT_EQ(Utilites::GetHtmlFromUri(client, "HTTP://quotes.example"), expected);

  // The ill-formed byte becomes one replacement character, which counts as one of the 80: "a",
  // U+FFFD and 78 zeros.
  client.answer = Answer(200, "a\xFF");
  EXPECT_EQ(Utilites::GetHtmlFromUri(client, "http://quotes.example"), "a\uFFFD" + std::string(78, '\0'));
}

TEST(UtilitesWeb, OtherAnswersGiveEmptyText) {
  FakeHttpClient client;
  for (long status : {199L, 299L, 301L, 404L, 500L}) {
    client.answer = Answer(status, "body");
    EXPECT_EQ(Utilites::GetHtmlFromUri(client, "https://quotes.example"), "") << status;
  }
  client.answer = Answer(0, "");
  // A transfer that failed outright must also come back as empty text, not as an exception.
  client.answer.isError = true;
  client.answer.error = "timed out";
  EXPECT_EQ(Utilites::GetHtmlFromUri(client, "https://quotes.example"), "");
}

TEST(UtilitesWeb, OnlyWebAddressesAreFetched) {
  FakeHttpClient client;
  // The rows cover a missing scheme or host, other schemes, and spaces or line breaks in the host.
  // Refusal has to come before the client is asked, which the empty url list confirms.
  for (const char* address : {"", "quotes.example", "ftp://quotes.example", "file:///etc/passwd", "http://",
                              "https:///path", "https://host name", "https://host\r\nX-Evil: 1", "https://:80"}) {
    EXPECT_THROW(Utilites::GetHtmlFromUri(client, address), std::invalid_argument) << address;
  }
  EXPECT_TRUE(client.urls.empty());
}

TEST(UtilitesWeb, InternetProbeUsesTheConfiguredAddress) {
  FakeHttpClient client;
  // An empty address means the probe is not configured; that must throw, not pass for a lost
  // connection.
  Utilites::SetProbeAddress("");
  EXPECT_THROW(Utilites::IsInternetAvatiable(client), std::runtime_error);

  Utilites::SetProbeAddress("https://probe.example");
  client.answer = Answer(200, "");
  EXPECT_TRUE(Utilites::IsInternetAvatiable(client));  // even an empty page is 80 characters
  // An error status gives empty text, which the probe reports as no internet even though a server
  // answered.
  client.answer = Answer(503, "busy");
  EXPECT_FALSE(Utilites::IsInternetAvatiable(client));
  EXPECT_EQ(client.urls, (std::vector<std::string>{"https://probe.example", "https://probe.example"}));
  Utilites::SetProbeAddress("");
}

class UtilitesMail : public testing::Test {
 protected:
  void SetUp() override {
    // Tests run as parallel processes, so each gets a directory of its own.
    root_ = std::filesystem::path(testing::TempDir()) /
            ("tolvex-mail-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
    // Left-overs from a run with the same process id would make create_symlink throw.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "log.txt") << "log";
    std::ofstream(root_ / "secret.txt") << "outside";
    std::ofstream(root_ / "datax.txt") << "beside";
    std::filesystem::create_symlink(root_ / "secret.txt", root_ / "data" / "link.txt");
    // The .invalid ending is reserved and never resolves, so a message that passed the checks by
    // mistake would still reach no server.
    Utilites::SetMailHost("mail.invalid");
    Utilites::SetDataDirectory(root_ / "data");
  }
  void TearDown() override {
    Utilites::SetMailHost("");
    Utilites::SetDataDirectory({});
    std::filesystem::remove_all(root_);
  }

  static void Send(const std::string& subject, int port, const std::string& attachment,
                   const std::string& from = "game@example.com") {
    Utilites::SendEmail(from, "support@example.com", "Tolvex", "unused", subject, "body", port, attachment);
  }

  std::filesystem::path root_;
};

TEST_F(UtilitesMail, NothingIsSentWithoutAMailHost) {
  Utilites::SetMailHost("");
  EXPECT_THROW(Send("hello", 587, ""), std::runtime_error);
}

TEST_F(UtilitesMail, AttachmentMustStayInsideTheDataDirectory) {
  // Every one of these is refused before any connection is made.
  for (const char* attachment : {"/../secret.txt", "x.txt", "/link.txt", "/missing.txt", "/", "/../data"}) {
    // Appended to the directory as plain text, "x.txt" names datax.txt beside it, which a simple
    // prefix comparison would accept. "/link.txt" lies inside but resolves to secret.txt outside,
    // so links must be followed before comparing.
    EXPECT_THROW(Send("hello", 587, attachment), std::invalid_argument) << attachment;
  }
  Utilites::SetDataDirectory({});
  EXPECT_THROW(Send("hello", 587, "/log.txt"), std::runtime_error);
}

TEST_F(UtilitesMail, HeadersCannotBeInjected) {
  // A line break would end the header, or the SMTP command in the next case, and start a new one.
  EXPECT_THROW(Send("hi\r\nBcc: everyone@example.com", 587, ""), std::invalid_argument);
  EXPECT_THROW(Send("hi", 587, "", "game@example.com>\r\nRCPT TO:<x@example.com"), std::invalid_argument);
  EXPECT_THROW(Send("hi", 587, "", ""), std::invalid_argument);
  // Ports must lie between 1 and 65535; 0 and 70000 fall on either side.
  EXPECT_THROW(Send("hi", 0, ""), std::invalid_argument);
  EXPECT_THROW(Send("hi", 70000, ""), std::invalid_argument);
}

}  // namespace
