#pragma once

#include <functional>
#include <memory>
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
//
// The handler runs on workers of its own, in the order in which the requests arrived, while the threads that
// read and write the connections go on with the others: a request that waits for its turn at the game keeps
// no other connection waiting behind it.
class HttpListener {
 public:
  static constexpr std::size_t kLargestBody = 4 << 20;
  using Handler = std::function<HttpResponse(const HttpRequest& request)>;

  // Throws if the address cannot be listened on. `threads` serve the connections and `workers` run the
  // handler; 0 is one a core within limits.
  HttpListener(const std::string& address, int port, Handler handler, unsigned threads = 0,
               unsigned workers = 0);
  // Answers the requests already handed to the handler before it stops listening.
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int port() const;

  struct Service;  // the handler and its workers, which the library's calls reach

 private:
  std::unique_ptr<Service> m_service;
  MHD_Daemon* m_daemon = nullptr;
};

}  // namespace dusk::server
