/*
 * Fetches the start of a web page, uses that to test for a connection, and sends mail over SMTP
 * with an optional attachment. The probe address, mail host and data directory live in one shared
 * settings object, which the setters at the end fill and which must be set before the functions
 * that need them run. Addresses and header texts are checked before any network work starts. Page
 * requests go through the engine's client and report failure as an empty string, while mail goes
 * through libcurl and reports failure by throwing.
 */
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/Utf8Text.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

constexpr size_t kPageCharacters = 80;
// A long, because curl_easy_setopt reads this option as a long from its variable arguments.
constexpr long kSmtpTimeoutSeconds = 20;
constexpr double kRequestTimeoutSeconds = 30.0;
// The client enforces its own time-out; this only stops the wait if it never reports back.
constexpr auto kLongestWait = std::chrono::seconds(40);
constexpr int kPollsBeforeSleeping = 100;

struct WebSettings {
  std::string probeAddress;
  std::string mailHost;
  std::filesystem::path dataDirectory;
};

// Created on first use and shared by all callers, which get a reference and so see later changes
// made by the setters.
WebSettings& Settings() {
  static WebSettings settings;
  return settings;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return Lower(t) == p; });
}

// An absolute http or https address with a host and without white space or control characters.
void CheckWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else {
    throw std::invalid_argument("not an http or https address: " + std::string(address));
  }
  // The cast keeps bytes from 0x80 up from turning negative where char is signed, so they pass
  // this test.
  const bool hasBadChar = std::any_of(address.begin(), address.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F;
  });
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t userEnd = authority.rfind('@'); userEnd != std::string_view::npos)
    authority.remove_prefix(userEnd + 1);
  if (hasBadChar || authority.empty() || authority.front() == ':')
    throw std::invalid_argument("not a valid web address: " + std::string(address));
}

// A line break would end the header line and make the rest count as another header.
void CheckHeaderText(const std::string& text, const char* what) {
  if (text.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument(std::string(what) + " must not contain line breaks");
}

// SendEmail puts the address between angle brackets, so brackets and blanks may not occur in it.
void CheckMailAddress(const std::string& address, const char* what) {
  CheckHeaderText(address, what);
  if (address.empty() || address.find_first_of("<> \t") != std::string::npos)
    throw std::invalid_argument(std::string(what) + " is not a mail address");
}

// The attachment's path, refused unless it names a regular file inside the data directory.
std::filesystem::path AttachmentPath(const std::string& attachmentFile) {
  const std::filesystem::path& directory = Settings().dataDirectory;
  if (directory.empty()) throw std::runtime_error("no data directory is set for mail attachments");
  // The name is appended to the directory's text as it stands, with no separator added.
  const std::filesystem::path requested(directory.string() + attachmentFile);
  // Both paths are resolved first, so dot segments and symbolic links are followed before the
  // comparison. With "/data" and "log.txt" the joined text is "/datalog.txt", which is refused;
  // the separator has to come from one of the two.
  const std::filesystem::path root = std::filesystem::weakly_canonical(directory);
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(requested);
  const std::filesystem::path relative = resolved.lexically_relative(root);
  // Empty means no relative path exists, a single dot means the directory itself, and two leading
  // dots mean a place outside it.
  if (relative.empty() || relative == "." || *relative.begin() == "..")
    throw std::invalid_argument("the attachment is outside the data directory: " + attachmentFile);
  if (!std::filesystem::is_regular_file(resolved))
    throw std::invalid_argument("the attachment is not a file: " + attachmentFile);
  return resolved;
}

// One deleter serves three handle types; the pointer type picks the matching curl call.
struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

void Check(CURLcode code, const char* step) {
  if (code != CURLE_OK) throw std::runtime_error(std::string(step) + ": " + curl_easy_strerror(code));
}

using CurlList = std::unique_ptr<curl_slist, CurlDeleter>;

// curl copies the line, so a temporary string may be passed. On failure the old list stays with
// its owner and is still freed.
void Append(CurlList& list, const std::string& line) {
  curl_slist* head = curl_slist_append(list.get(), line.c_str());
  if (!head) throw std::runtime_error("out of memory while building the mail");
  if (!list) list.reset(head);  // a longer list keeps its head
}

}  // namespace

// A malformed address throws, while a failed request, a late answer or a status outside 200 to 298
// gives an empty string. The calling thread is held until the outcome is known.
std::string Utilites::GetHtmlFromUri(engine::HttpClient& client, std::string_view resource) {
  const std::string address(resource);
  CheckWebAddress(address);
  std::shared_ptr<engine::HttpRequest> request;
  try {
    request = client.Get(address, kRequestTimeoutSeconds);
  } catch (const std::exception&) {
    return "";
  }
  if (!request) return "";

  // Callers expect an answer on return, so the frame's polling is done here until it arrives.
  // A quick answer is picked up without sleeping; a slow one is waited for without spinning.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  for (int polls = 1;; ++polls) {
    client.Poll();
    // Tested before the deadline, so an answer that arrives in the last poll still counts.
    if (request->IsDone()) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      request->Cancel();
      return "";
    }
    if (polls < kPollsBeforeSleeping) {
      std::this_thread::yield();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  const engine::HttpResponse& response = request->Response();
  if (response.isError || response.status < 200 || response.status > 298) return "";
  const std::string page = Utf8Text::Decode(response.body);
  size_t taken = 0;
  std::string text(Utf8Text::FirstCharacters(page, kPageCharacters, &taken));
  // Short pages are filled up with NUL characters: a page of 30 characters gets 50 of them.
  text.append(kPageCharacters - taken, '\0');
  return text;
}

// An accepted answer counts even if its page is empty, because GetHtmlFromUri pads it to 80
// characters. This call blocks as long as that one does.
bool Utilites::IsInternetAvatiable(engine::HttpClient& client) {
  const std::string& address = Settings().probeAddress;
  if (address.empty()) throw std::runtime_error("no probe address is set");
  return !GetHtmlFromUri(client, address).empty();
}

// `gMailPass` is not used: the message goes to the configured host without logging in.
void Utilites::SendEmail(const std::string& from, const std::string& to, const std::string& mailTitle,
                         const std::string& gMailPass, const std::string& subject, const std::string& body, int port,
                         const std::string& attachmentFile) {
  // The arguments are checked, the attachment included, before curl is started, so a bad one
  // throws without opening a connection.
  const std::string& host = Settings().mailHost;
  if (host.empty()) throw std::runtime_error("no mail host is set; nothing was sent");
  if (port < 1 || port > 65535) throw std::invalid_argument("mail port out of range: " + std::to_string(port));
  CheckMailAddress(from, "the sender");
  CheckMailAddress(to, "the recipient");
  CheckHeaderText(mailTitle, "the sender's name");
  CheckHeaderText(subject, "the subject");
  const std::optional<std::filesystem::path> attachment =
      attachmentFile.empty() ? std::nullopt : std::optional(AttachmentPath(attachmentFile));

  // Declared before the lists and the mime tree so that it is destroyed after them.
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw std::runtime_error("cannot start the mail client");
  // Port 465 speaks TLS from the first byte; any other port must upgrade with STARTTLS.
  const std::string url = (port == 465 ? "smtps://" : "smtp://") + host + ":" + std::to_string(port);
  Check(curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str()), "mail host");
  // Makes TLS a condition: the transfer fails if the server does not offer it.
  Check(curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)), "TLS");
  Check(curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L), "certificate check");
  // The value 2 requires the certificate to carry the host's name.
  Check(curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L), "host name check");
  Check(curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kSmtpTimeoutSeconds), "time-out");
  // Keeps curl from using signals for its time-outs, which matters in a program with several
  // threads.
  Check(curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L), "signals");
  const std::string mailFrom = "<" + from + ">";
  Check(curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, mailFrom.c_str()), "sender");
  // curl keeps only a pointer to this list, and to the headers and mime tree below, so they must
  // live until curl_easy_perform returns. String options are copied.
  CurlList recipients;
  Append(recipients, "<" + to + ">");
  Check(curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get()), "recipient");

  CurlList headers;
  Append(headers, "From: " + mailTitle + " <" + from + ">");
  Append(headers, "To: To Name <" + to + ">");
  Append(headers, "Subject: " + subject);
  Check(curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get()), "headers");

  std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(curl.get()));
  if (!mime) throw std::runtime_error("cannot build the mail");
  curl_mimepart* text = curl_mime_addpart(mime.get());
  if (!text) throw std::runtime_error("cannot build the mail");
  // Passing the size keeps a body with NUL characters whole.
  Check(curl_mime_data(text, body.c_str(), body.size()), "body");
  Check(curl_mime_type(text, "text/plain; charset=utf-8"), "body type");
  if (attachment) {
    curl_mimepart* file = curl_mime_addpart(mime.get());
    if (!file) throw std::runtime_error("cannot build the mail");
    // The file's contents are read while the mail is being sent, not here.
    Check(curl_mime_filedata(file, attachment->c_str()), "attachment");
    Check(curl_mime_encoder(file, "base64"), "attachment encoding");
  }
  Check(curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get()), "message");
  // Blocks until the exchange ends or kSmtpTimeoutSeconds have passed; a curl error becomes an
  // exception.
  Check(curl_easy_perform(curl.get()), "sending the mail failed");
}

void Utilites::SetProbeAddress(std::string address) { Settings().probeAddress = std::move(address); }

void Utilites::SetMailHost(std::string host) { Settings().mailHost = std::move(host); }

void Utilites::SetDataDirectory(std::filesystem::path directory) { Settings().dataDirectory = std::move(directory); }

}  // namespace tolvex
