/*
 * Performs one HTTPS GET with libcurl on a worker, driving a single easy handle through a multi
 * handle so an AbortSignal can wake the wait. httpGet builds the request headers and the resolve
 * and connect-to lists; configure sets every option and points the header and body callbacks at a
 * Response; transfer runs perform and poll until the transfer ends, fails or is aborted.
 * Afterwards the done message gives the outcome, and the Response decides whether the server
 * answered even when the transfer failed. Handles and lists are owned by unique_ptrs with
 * libcurl's free functions, so each early return cleans up.
 */
#include "http_get.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <string_view>

namespace hdi::core::internal {
namespace {

constexpr long kMaxRedirects = 10;
// The longest a wait for the network lasts before the abort mark is looked at again; a raised
// signal wakes it sooner.
constexpr int kPollMs = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Slist = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// On failure the old list is left as it was; the old head is released, not freed, because reset
// would otherwise free the list that grown is or contains.
bool append(Slist& list, const char* text) {
  curl_slist* grown = curl_slist_append(list.get(), text);
  if (grown == nullptr) {
    return false;
  }
  static_cast<void>(list.release());
  list.reset(grown);
  return true;
}

// Header names compare without case; tolower gets unsigned char values, as it requires.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// Tells an answer from a failure to open: the server answered once the headers of a response
// that is not followed elsewhere are complete.
class Response {
 public:
  explicit Response(CURL* easy) : easy_(easy) {}

  // Any body byte counts as an answer; otherwise the last response's headers must be complete,
  // with a status of 200 or more that is not a followed redirect.
  bool answered() const {
    if (bodyStarted_) {
      return true;
    }
    // Example: a 301 with a Location is followed, so it is no answer; a 304 without one is.
    const bool redirect = status_ >= 300 && status_ < 400 && hasLocation_;
    return headersComplete_ && status_ >= 200 && !redirect;
  }

  std::string takeBody() { return std::move(body_); }

  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    // Returning the full count tells libcurl every header byte was taken.
    static_cast<Response*>(self)->header(std::string_view(data, size * count));
    return size * count;
  }

  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    // An exception must not cross libcurl; a short count ends the body here.
    try {
      static_cast<Response*>(self)->body_.append(data, size * count);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    // Set only after the append succeeded, so a chunk that could not be stored does not count as
    // an answer.
    static_cast<Response*>(self)->bodyStarted_ = true;
    return size * count;
  }

 private:
  void header(std::string_view line) {
    // Each status line starts a new response, as after a redirect or an interim reply, so the
    // previous one's state is cleared.
    if (startsWithNoCase(line, "HTTP/")) {
      headersComplete_ = false;
      hasLocation_ = false;
      status_ = 0;
    } else if (line == "\r\n" || line == "\n") {
      headersComplete_ = true;
      if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_) != CURLE_OK) {
        status_ = 0;
      }
    } else if (startsWithNoCase(line, "location:")) {
      // Index 9 is just past "location:"; a Location of only whitespace does not count as one.
      hasLocation_ = line.find_first_not_of(" \t\r\n", 9) != std::string_view::npos;
    }
  }

  CURL* easy_;
  std::string body_;
  bool bodyStarted_ = false;
  bool headersComplete_ = false;
  bool hasLocation_ = false;
  long status_ = 0;
};

// Sets every option in turn and stops at the first failure; false means the handle must not be
// run.
bool configure(CURL* easy, const std::string& url, const WebRoot& root,
               const RequestTimeouts& timeouts, const curl_slist* headers,
               const curl_slist* resolve, const curl_slist* connectTo, Response& response) {
  const NetworkSettings& network = root.network();
  bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  // Only https is allowed, for the first address and for every redirect.
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_USERAGENT, root.userAgent().c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
  // The body is kept as the server sent it, with no content decoding.
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L) == CURLE_OK;
  // Headers of a proxy's CONNECT reply do not reach onHeader, so they cannot pass for the
  // server's.
  ok = ok && curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SHARE, root.share()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  if (!network.trustFile.empty()) {
    // The file is the whole of what is trusted.
    ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, network.trustFile.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr)) == CURLE_OK;
  }
  if (resolve != nullptr) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_RESOLVE, resolve) == CURLE_OK;
  }
  if (connectTo != nullptr) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo) == CURLE_OK;
  }
  ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                              static_cast<long>(timeouts.connect.count())) == CURLE_OK;
  // Below one byte per second for the stall time ends the transfer; that time is at least one
  // second.
  ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                              std::max(1L, static_cast<long>(timeouts.stall.count()))) == CURLE_OK;
  // libcurl uses no signals, as it runs on a worker thread.
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  // Both callbacks get the Response, which must outlive the transfer.
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Response::onHeader) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Response::onBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response) == CURLE_OK;
  return ok;
}

// Runs the transfer until it ends or abort is raised.
void transfer(CURLM* multi, AbortSignal& abort) {
  // Watched before the first perform, so any raise from now on wakes the poll.
  abort.watch(multi);
  int running = 1;
  // Stops when abort is raised, perform fails or has nothing running, or poll fails; a raise
  // between checks wakes the poll before kPollMs is up.
  while (!abort.raised()) {
    if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0 ||
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
      break;
    }
  }
  // Unwatched before returning, since the multi handle is cleaned up once httpGet returns.
  abort.watch(nullptr);
}

}  // namespace

GetResult httpGet(const std::string& url, const WebRoot& root, const RequestTimeouts& timeouts,
                  AbortSignal& abort) {
  GetResult result;
  Easy easy(curl_easy_init(), &curl_easy_cleanup);
  Multi multi(curl_multi_init(), &curl_multi_cleanup);
  // With either handle missing nothing runs: the result is unanswered, with no body.
  if (easy == nullptr || multi == nullptr) {
    return result;
  }
  // No header of the caller's own; no answer from a cache on the way; and none of the Accept
  // header libcurl would add.
  Slist headers(nullptr, &curl_slist_free_all);
  if (!append(headers, "Cache-Control: no-cache") || !append(headers, "Pragma: no-cache") ||
      !append(headers, "Accept:")) {
    return result;
  }
  // "HOST:PORT:ADDRESS" resolves a name; "HOST:PORT:ADDRESS:PORT2" also sends
  // the connection to another port, as a local forwarding does.
  Slist resolve(nullptr, &curl_slist_free_all);
  Slist connectTo(nullptr, &curl_slist_free_all);
  for (const std::string& entry : root.network().resolve) {
    const bool forwarded = std::count(entry.begin(), entry.end(), ':') == 3;
    if (!append(forwarded ? connectTo : resolve, entry.c_str())) {
      return result;
    }
  }
  Response response(easy.get());
  if (!configure(easy.get(), url, root, timeouts, headers.get(), resolve.get(), connectTo.get(),
                 response) ||
      curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
    return result;
  }
  transfer(multi.get(), abort);

  // Stays aborted when no done message arrives, as after an abort or a failed poll.
  CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  // Drains every queued message, keeping only the result for this easy handle.
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy.get()) {
      outcome = message->data.result;
    }
  }
  // Removed while both handles still live; they are freed as the unique_ptrs leave scope.
  curl_multi_remove_handle(multi.get(), easy.get());
  // Any status is an answer, and a read that fails part-way keeps what came before it.
  result.answered = outcome == CURLE_OK || response.answered();
  result.body = response.takeBody();
  return result;
}

}  // namespace hdi::core::internal
