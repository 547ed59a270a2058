/*
 * Runs each POST on one of the director's background threads and reports the outcome through the
 * caller's completion. The job calls exchange, which sets up a libcurl handle with describe,
 * drives it with perform until it ends or a stop is requested, and packs the answer or an error
 * text into an HttpResponse. The job then returns a second callable that holds the response and
 * the completion, so the completion does not run inside the transfer.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Background.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

// 16 << 20 is 16,777,216 bytes. A body of exactly that size is accepted; one more byte fails the
// transfer.
constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr int kPollMilliseconds = 1000;

// libcurl takes a return value other than the count as a write error, so returning 0 ends the
// transfer and exchange reports an error instead of a shortened body.
size_t appendBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

// libcurl keeps pointers to `sent` and `body` without copying them, so both must stay alive and in
// place until perform returns.
void describe(CURL* transfer, const std::string& url, const std::string& sent, Seconds timeout,
              std::string& body) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
  // The explicit size lets the body hold zero bytes. Setting the fields makes the request a POST,
  // even when the size is 0.
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, sent.data());
  // 2.5 seconds becomes 2500. libcurl reads 0 as no time limit.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Otherwise cancelling would wait for a name lookup.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  // A proxy from the environment could not reach a server on this machine.
  if (url.starts_with("http://127.") || url.starts_with("http://localhost")) {
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "*");
  }
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

// The multi interface is used for its one advantage here: another thread can wake it.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi`, so it is destroyed first. Its destructor waits for a wake-up that is
  // running on another thread, which therefore cannot reach a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
  // A transfer that was stopped early has left no message and counts as aborted. The result is
  // copied out here because removing the handle invalidates the message.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return result;
}

HttpResponse exchange(const std::string& url, const std::string& sent, Seconds timeout,
                      const std::stop_token& stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
  std::string body;
  describe(transfer.get(), url, sent, timeout, body);
  // An HTTP error is still a completed transfer: a 404 passes this test and comes back as status
  // 404 with its body.
  if (const CURLcode result = perform(transfer.get(), stop); result != CURLE_OK) {
    return {.error = curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(body)};
}

}  // namespace

CurlTransport::CurlTransport() {
  // Once for the process, and before any thread uses the library.
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStarted != CURLE_OK) throw std::runtime_error(curl_easy_strerror(kStarted));
}

void CurlTransport::post(std::string url, Seconds timeout, Completion done) {
  post(std::move(url), {}, timeout, std::move(done));
}

void CurlTransport::post(std::string url, std::string body, Seconds timeout, Completion done) {
  Director::getInstance().background().run([url = std::move(url), body = std::move(body), timeout,
                                            done = std::move(done)](std::stop_token stop) mutable {
    return [response = exchange(url, body, timeout, stop), done = std::move(done)] { done(response); };
  });
}

}  // namespace dusk
