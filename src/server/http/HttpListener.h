#pragma once

#include <functional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace dusk::server {

inline constexpr unsigned kHttpOk = 200;
inline constexpr unsigned kHttpNotFound = 404;
inline constexpr unsigned kHttpTooLarge = 413;
inline constexpr unsigned kHttpTooManyRequests = 429;

struct HttpResponse {
  unsigned status = kHttpOk;
  std::string body;
};

// Who sent a request, by the address it came from, and what it sent.
struct HttpRequest {
  std::string_view path;
  std::string_view body;
  std::string_view client;
};

// Answers HTTP POST requests by their path and body, on a pool of threads, so the handler must be safe to
// call from several at once. The path is passed on exactly as it came, since base64 holds "/" and "+". It
// holds out against clients that hoard connections, idle, send other methods, or paths and bodies longer than
// any request needs: a body above `kLargestBody` is refused unread.
class HttpListener {
 public:
  static constexpr std::size_t kLargestBody = 4 << 20;
  using Handler = std::function<HttpResponse(const HttpRequest& request)>;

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
