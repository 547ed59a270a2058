#include "server/http/HttpListener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace dusk::server {
namespace {

// An error report, the longest command, travels in the path: 16 KB of text in JSON and base64.
constexpr std::size_t kLongestPath = 128 * 1024;
constexpr std::size_t kRequestMemory = 2 * kLongestPath;
constexpr unsigned kIdleSeconds = 10;
constexpr unsigned kMostConnections = 20'000;
constexpr unsigned kLeastThreads = 4;
constexpr unsigned kMostThreads = 16;

constexpr unsigned kHttpInternalError = 500;
constexpr unsigned kHttpMethodNotAllowed = 405;
constexpr unsigned kHttpPathTooLong = 414;
constexpr unsigned kHttpUnavailable = 503;

std::size_t keepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

// Runs jobs in the order in which they came, on threads of its own. Once it stops it takes no more, and it
// finishes those that it has before its threads end.
class Workers {
 public:
  explicit Workers(unsigned count) {
    for (unsigned n = 0; n < count; ++n) m_threads.emplace_back([this] { work(); });
  }
  ~Workers() { stop(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void stop() {
    {
      const std::scoped_lock guard(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    m_threads.clear();
  }

  // Whether the job will run; it will not once the workers stop.
  bool add(std::function<void()> job) {
    {
      const std::scoped_lock guard(m_mutex);
      if (m_stopping) return false;
      m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
  }

 private:
  void work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock guard(m_mutex);
        m_wake.wait(guard, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) return;
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
      }
      job();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_stopping = false;
  std::vector<std::jthread> m_threads;  // last, so that they end before what they use
};

// What has come of one request: its body, and the answer once a worker has it.
struct Upload {
  std::string body;
  bool tooLarge = false;
  std::string path;
  std::string client;
  std::optional<HttpResponse> answer;
};

void forgetUpload(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  delete static_cast<Upload*>(*state);
  *state = nullptr;
}

MHD_Result respond(MHD_Connection* connection, const HttpResponse& answer) {
  MHD_Response* response = MHD_create_response_from_buffer(
      answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
  const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
  MHD_destroy_response(response);
  return queued;
}

std::string clientOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return "?";
  char text[INET_ADDRSTRLEN] = "";
  const auto* address = reinterpret_cast<const sockaddr_in*>(info->client_addr);
  inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
  return text;
}

}  // namespace

struct HttpListener::Service {
  Handler handler;
  Workers workers;

  // Hands the request to a worker and sets the connection aside until its answer is there; the library then
  // calls again for it.
  void hand(MHD_Connection* connection, Upload& upload, const char* path) {
    upload.path = path;
    upload.client = clientOf(connection);
    MHD_suspend_connection(connection);
    const bool taken = workers.add([this, connection, &upload] {
      upload.answer = answer(upload);
      MHD_resume_connection(connection);
    });
    if (!taken) {
      upload.answer = HttpResponse{kHttpUnavailable, ""};
      MHD_resume_connection(connection);
    }
  }

  HttpResponse answer(const Upload& upload) const {
    try {
      return handler({upload.path, upload.body, upload.client});
    } catch (const std::exception&) {
      return {kHttpInternalError, ""};
    }
  }
};

namespace {

MHD_Result onRequest(void* service, MHD_Connection* connection, const char* path, const char* method,
                     const char*, const char* data, std::size_t* uploadSize, void** state) {
  // The library calls once with the headers, then with each piece of the body, and then for the answer,
  // again after a worker has found it.
  if (!*state) {
    *state = new Upload;
    return MHD_YES;
  }
  auto& upload = *static_cast<Upload*>(*state);
  if (upload.answer) return respond(connection, *upload.answer);
  if (*uploadSize > 0) {
    upload.tooLarge |= upload.body.size() + *uploadSize > HttpListener::kLargestBody;
    if (!upload.tooLarge) upload.body.append(data, *uploadSize);
    *uploadSize = 0;
    return MHD_YES;
  }
  if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0) return respond(connection, {kHttpMethodNotAllowed, ""});
  if (upload.tooLarge) return respond(connection, {kHttpTooLarge, "too large\n"});
  if (std::strlen(path) > kLongestPath) return respond(connection, {kHttpPathTooLong, ""});
  static_cast<HttpListener::Service*>(service)->hand(connection, upload, path);
  return MHD_YES;
}

// Each connection takes a file; the usual soft limit of 1,024 would cap them below what the pool serves.
void allowManyFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler, unsigned threads,
                           unsigned workers) {
  sockaddr_in socket{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (inet_pton(AF_INET, address.c_str(), &socket.sin_addr) != 1) {
    throw std::runtime_error(fmt::format("\"{}\" is not an IPv4 address", address));
  }
  allowManyFiles();
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), kLeastThreads, kMostThreads);
  m_service.reset(new Service{std::move(handler), Workers(workers == 0 ? cores : workers)});
  if (threads == 0) threads = cores;
  m_daemon =
      MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME,
                       static_cast<std::uint16_t>(port), nullptr, nullptr, onRequest, m_service.get(),  //
                       MHD_OPTION_SOCK_ADDR, &socket,                                                   //
                       MHD_OPTION_THREAD_POOL_SIZE, threads,                                            //
                       MHD_OPTION_CONNECTION_LIMIT, kMostConnections,                                   //
                       MHD_OPTION_CONNECTION_MEMORY_LIMIT, kRequestMemory,                              //
                       MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,                                     //
                       MHD_OPTION_UNESCAPE_CALLBACK, keepEscapes, nullptr,                              //
                       MHD_OPTION_NOTIFY_COMPLETED, forgetUpload, nullptr,                              //
                       MHD_OPTION_END);
  if (!m_daemon) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, std::strerror(errno)));
  }
}

HttpListener::~HttpListener() {
  // The workers answer what they were handed, and resume its connections, before the library may close them.
  m_service->workers.stop();
  MHD_stop_daemon(m_daemon);
}

int HttpListener::port() const { return MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace dusk::server
