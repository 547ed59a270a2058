/*
 * Builds signed command envelopes and carries out blocking HTTP exchanges with libcurl. The two
 * halves do not call each other: whoever sends an envelope over HTTP first has to turn it into a
 * body.
 */
#include "support/HttpClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace dusk::test {

RequestEnvelope signedRequest(int command, wire::Value parameters, std::int64_t time, std::int64_t sent,
                              int uid, const std::string& token, std::string_view key) {
  RequestEnvelope request{.c = command,
                          .p = std::move(parameters),
                          .t = RequestEnvelope::stamp(time, sent),
                          .u = uid,
                          .Tk = token};
  // Signing waits until the fields are filled in, so a field changed after this leaves a signature
  // made for other contents.
  request.sign(key);
  return request;
}

HttpAnswer httpExchange(const std::string& url, const char* method, const std::string& body) {
  HttpAnswer answer;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
  // libcurl keeps only the pointer, so `body` has to live until the transfer is over. Its length
  // is taken up to the first zero byte.
  if (std::string_view(method) == "POST") curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  // The unary plus turns the lambda into a plain function pointer, which a variadic call needs.
  // Returning less than `count` would abort the transfer.
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
      });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace dusk::test
