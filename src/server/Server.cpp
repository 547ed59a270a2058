#include "server/Server.h"

#include <fmt/format.h>

#include "server/dispatch/Dispatcher.h"
#include "server/http/HttpListener.h"

namespace dusk::server {

constexpr std::string_view kApiPath = "/api/";

Server::Server(const ServerOptions& options)
    : m_host(options.listen),
      m_dispatcher(std::make_unique<Dispatcher>(options)),
      m_listener(std::make_unique<HttpListener>(
          options.listen, options.port, [&dispatcher = *m_dispatcher](const HttpRequest& request) {
            if (!request.path.starts_with(kApiPath)) return HttpResponse{kHttpNotFound, "not found\n"};
            auto body = dispatcher.answer(request.path.substr(kApiPath.size()), request.client);
            return body ? HttpResponse{kHttpOk, std::move(*body)} : HttpResponse{kHttpTooManyRequests, ""};
          })) {}

Server::~Server() = default;

int Server::port() const { return m_listener->port(); }

std::string Server::url() const { return fmt::format("http://{}:{}{}", m_host, port(), kApiPath); }

void Server::enroll(const std::string& account, const std::string& secret) {
  m_dispatcher->enroll(account, secret);
}

void Server::edit(const std::string& account, const std::function<void(Call&)>& change, int world) {
  m_dispatcher->edit(account, world, change);
}

}  // namespace dusk::server
