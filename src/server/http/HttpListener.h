#pragma once

#include <functional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace dusk::server {

inline constexpr unsigned kHttpOk = 200;
inline constexpr unsigned kHttpNotFound = 404;
inline constexpr unsigned kHttpTooLarge = 413;

struct HttpResponse {
  unsigned status = kHttpOk;
  std::string body;
};

// Answers HTTP requests by their path and body, one at a time, on a thread of its own. The path is passed on
// exactly as it came, since base64 holds "/" and "+". A body above `kLargestBody` is refused unread.
class HttpListener {
 public:
  static constexpr std::size_t kLargestBody = 4 << 20;
  using Handler = std::function<HttpResponse(std::string_view path, std::string_view body)>;

  // Throws if the address cannot be listened on.
  HttpListener(const std::string& address, int port, Handler handler);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int port() const;

 private:
  Handler m_handler;
  MHD_Daemon* m_daemon = nullptr;
};

}  // namespace dusk::server
