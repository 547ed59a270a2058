#include "server/http/HttpListener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>

#include <cstring>
#include <stdexcept>

namespace dusk::server {
namespace {

constexpr std::size_t kRequestMemory = 512 * 1024;  // An error report travels in the path.
constexpr unsigned kIdleSeconds = 30;

std::size_t keepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

// What has come of one request's body.
struct Upload {
  std::string body;
  bool tooLarge = false;
};

void forgetUpload(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  delete static_cast<Upload*>(*state);
  *state = nullptr;
}

MHD_Result onRequest(void* handler, MHD_Connection* connection, const char* path, const char*, const char*,
                     const char* data, std::size_t* uploadSize, void** state) {
  // The library calls once with the headers, then with each piece of the body, and then for the answer.
  if (!*state) {
    *state = new Upload;
    return MHD_YES;
  }
  auto& upload = *static_cast<Upload*>(*state);
  if (*uploadSize > 0) {
    upload.tooLarge |= upload.body.size() + *uploadSize > HttpListener::kLargestBody;
    if (!upload.tooLarge) upload.body.append(data, *uploadSize);
    *uploadSize = 0;
    return MHD_YES;
  }
  HttpResponse answer = upload.tooLarge ? HttpResponse{kHttpTooLarge, "too large\n"}
                                        : (*static_cast<HttpListener::Handler*>(handler))(path, upload.body);
  MHD_Response* response =
      MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
  const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
  MHD_destroy_response(response);
  return queued;
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : m_handler(std::move(handler)) {
  sockaddr_in socket{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (inet_pton(AF_INET, address.c_str(), &socket.sin_addr) != 1) {
    throw std::runtime_error(fmt::format("\"{}\" is not an IPv4 address", address));
  }
  m_daemon = MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, static_cast<std::uint16_t>(port),
                              nullptr, nullptr, onRequest, &m_handler,             //
                              MHD_OPTION_SOCK_ADDR, &socket,                       //
                              MHD_OPTION_CONNECTION_MEMORY_LIMIT, kRequestMemory,  //
                              MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,         //
                              MHD_OPTION_UNESCAPE_CALLBACK, keepEscapes, nullptr,  //
                              MHD_OPTION_NOTIFY_COMPLETED, forgetUpload, nullptr,  //
                              MHD_OPTION_END);
  if (!m_daemon) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, std::strerror(errno)));
  }
}

HttpListener::~HttpListener() { MHD_stop_daemon(m_daemon); }

int HttpListener::port() const { return MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace dusk::server
