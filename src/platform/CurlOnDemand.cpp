// libcurl and the two dozen libraries it needs take longer to map and bind than the game takes to
// show its first screen, and a run with no address to ask never calls it. So the program is not
// linked against it: the entry points the game calls are defined here and load libcurl the first
// time one of them is called. Without libcurl a call fails the way libcurl reports failures.

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

void* library() {
  static void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  return handle;
}

void* resolve(const char* name) {
  void* handle = library();
  return handle != nullptr ? dlsym(handle, name) : nullptr;
}

}  // namespace

// The function of that name in libcurl, looked up once.
#define CURL_ENTRY(name) static const auto real = reinterpret_cast<decltype(&::name)>(resolve(#name))

CURLcode curl_global_init(long flags) {
  CURL_ENTRY(curl_global_init);
  return real != nullptr ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  CURL_ENTRY(curl_easy_init);
  return real != nullptr ? real() : nullptr;
}

// The one argument after the option has the type the option's number range says.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  CURL_ENTRY(curl_easy_setopt);
  if (real == nullptr) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    result = real(curl, option, va_arg(args, long));
  else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    result = real(curl, option, va_arg(args, void*));
  else if (option < CURLOPTTYPE_OFF_T)
    result = real(curl, option, va_arg(args, void (*)()));
  else if (option < CURLOPTTYPE_BLOB)
    result = real(curl, option, va_arg(args, curl_off_t));
  else
    result = real(curl, option, va_arg(args, void*));
  va_end(args);
  return result;
}

// Every piece of information is written through the one pointer given.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  CURL_ENTRY(curl_easy_getinfo);
  if (real == nullptr) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  const CURLcode result = real(curl, info, va_arg(args, void*));
  va_end(args);
  return result;
}

CURLcode curl_easy_perform(CURL* curl) {
  CURL_ENTRY(curl_easy_perform);
  return real != nullptr ? real(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl) {
  CURL_ENTRY(curl_easy_cleanup);
  if (real != nullptr) real(curl);
}

const char* curl_easy_strerror(CURLcode code) {
  CURL_ENTRY(curl_easy_strerror);
  return real != nullptr ? real(code) : "libcurl is not available";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  CURL_ENTRY(curl_slist_append);
  return real != nullptr ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  CURL_ENTRY(curl_slist_free_all);
  if (real != nullptr) real(list);
}

curl_mime* curl_mime_init(CURL* curl) {
  CURL_ENTRY(curl_mime_init);
  return real != nullptr ? real(curl) : nullptr;
}

void curl_mime_free(curl_mime* mime) {
  CURL_ENTRY(curl_mime_free);
  if (real != nullptr) real(mime);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime) {
  CURL_ENTRY(curl_mime_addpart);
  return real != nullptr ? real(mime) : nullptr;
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
  CURL_ENTRY(curl_mime_data);
  return real != nullptr ? real(part, data, size) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_type(curl_mimepart* part, const char* type) {
  CURL_ENTRY(curl_mime_type);
  return real != nullptr ? real(part, type) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding) {
  CURL_ENTRY(curl_mime_encoder);
  return real != nullptr ? real(part, encoding) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_filedata(curl_mimepart* part, const char* filename) {
  CURL_ENTRY(curl_mime_filedata);
  return real != nullptr ? real(part, filename) : CURLE_FAILED_INIT;
}

CURLM* curl_multi_init() {
  CURL_ENTRY(curl_multi_init);
  return real != nullptr ? real() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  CURL_ENTRY(curl_multi_cleanup);
  return real != nullptr ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
  CURL_ENTRY(curl_multi_add_handle);
  return real != nullptr ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
  CURL_ENTRY(curl_multi_remove_handle);
  return real != nullptr ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  CURL_ENTRY(curl_multi_perform);
  return real != nullptr ? real(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready) {
  CURL_ENTRY(curl_multi_poll);
  return real != nullptr ? real(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
  CURL_ENTRY(curl_multi_wakeup);
  return real != nullptr ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  CURL_ENTRY(curl_multi_info_read);
  return real != nullptr ? real(multi, left) : nullptr;
}
