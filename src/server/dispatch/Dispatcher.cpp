#include "server/dispatch/Dispatcher.h"

#include <spdlog/spdlog.h>

#include <ctime>

#include "server/dispatch/Tokens.h"
#include "server/features/Features.h"
#include "server/model/NewCharacter.h"
#include "server/model/Shopping.h"
#include "server/world/Townsfolk.h"
#include "server/world/Worlds.h"

namespace dusk::server {
namespace {

std::string failure(ErrorCode code) { return ReplyEnvelope::failure(code).toBody(); }

}  // namespace

Dispatcher::Dispatcher(const ServerOptions& options)
    : m_signKey(options.signKey),
      m_providerKey(options.providerKey),
      m_now(options.now ? options.now : [] { return std::int64_t{std::time(nullptr)}; }),
      m_random(options.seed.value_or(std::random_device()())),
      m_tables(options.tablesDir),
      m_store(options.dataDir),
      m_town(m_handlers, options.townSeed) {
  m_tables.create();
  addAllFeatures(m_handlers);
  for (const World& world : kWorlds) {
    std::mt19937_64 random(options.townSeed + static_cast<std::uint64_t>(world.id));
    transactAt(world.id, m_now(), random, seedTown);
  }
}

std::string Dispatcher::answer(std::string_view payload) {
  const std::scoped_lock lock(m_mutex);
  try {
    const RequestEnvelope request = RequestEnvelope::fromPayload(payload);
    if (!request.isSignedWith(m_signKey)) return failure(ErrorCode::General);
    const Handlers::Entry* handler = m_handlers.find(request.c);
    if (!handler) return failure(ErrorCode::BadParameters);

    std::string body;
    m_store.transaction([&] { body = answerChecked(request, *handler); });
    return body;
  } catch (const wire::Error& error) {
    spdlog::warn("server: malformed request: {}", error.what());
    return failure(ErrorCode::BadParameters);
  } catch (const DamagedRecord& error) {
    spdlog::error("server: {}", error.what());
    return failure(ErrorCode::UserDataFailed);
  } catch (const std::exception& error) {
    spdlog::error("server: {}", error.what());
    return failure(ErrorCode::General);
  }
}

std::string Dispatcher::settle(std::string_view payload) {
  const std::scoped_lock lock(m_mutex);
  try {
    const PaymentNotice notice = PaymentNotice::fromPayload(payload);
    if (!notice.isSignedWith(m_providerKey)) {
      spdlog::warn("server: a payment notice for {} is not signed by the provider", notice.OrderId);
      return failure(ErrorCode::General);
    }
    transact(0, [&](Call& call) { creditOrder(call, notice); });
    return ReplyEnvelope::success({}).toBody();
  } catch (const Refusal& refusal) {
    return failure(refusal.code);
  } catch (const wire::Error& error) {
    spdlog::warn("server: malformed payment notice: {}", error.what());
    return failure(ErrorCode::BadParameters);
  } catch (const std::exception& error) {
    spdlog::error("server: {}", error.what());
    return failure(ErrorCode::General);
  }
}

std::string Dispatcher::answerChecked(const RequestEnvelope& request, const Handlers::Entry& handler) {
  if (handler.access == Access::Anyone) return run(request, handler).toBody();
  if (!m_store.hasTokenHash(request.u, digest(request.Tk))) return failure(ErrorCode::SessionInvalid);

  const std::string key =
      digest(fmt::format("{}|{}|{}|{}", request.Tk, request.c, request.t, request.p.dump()));
  if (auto stored = m_store.reply(request.u, key)) return std::move(*stored);
  std::string body = run(request, handler).toBody();
  m_store.addReply(request.u, key, body);
  return body;
}

ReplyEnvelope Dispatcher::run(const RequestEnvelope& request, const Handlers::Entry& handler) {
  try {
    wire::Value payload;
    transact(request.m, [&](Call& call) {
      if (handler.access == Access::LoggedIn) call.actAs(request.u);
      payload = handler.answer(call, request.p);
    });
    return ReplyEnvelope::success(std::move(payload));
  } catch (const Refusal& refusal) {
    return ReplyEnvelope::failure(refusal.code, refusal.payload);
  }
}

void Dispatcher::transact(int world, const std::function<void(Call&)>& work) {
  transactAt(world, m_now(), m_random, work);
}

void Dispatcher::transactAt(int world, std::int64_t time, std::mt19937_64& random,
                            const std::function<void(Call&)>& work) {
  m_store.transaction([&] {
    Call call(m_tables, m_store, random, time, world);
    work(call);
    call.records().save();
  });
}

bool Dispatcher::runTown(int mostTurns) {
  const auto turn = [this](int world, std::int64_t time, std::uint64_t seed,
                           const std::function<void(Call&)>& work) {
    const std::scoped_lock lock(m_mutex);
    std::mt19937_64 random(seed);
    transactAt(world, time, random, work);
  };
  bool caughtUp = true;
  for (const World& world : kWorlds) {
    std::int64_t now = 0;
    {
      const std::scoped_lock lock(m_mutex);
      now = m_now();
    }
    caughtUp = m_town.run(turn, world.id, now, mostTurns) && caughtUp;
  }
  return caughtUp;
}

void Dispatcher::edit(const std::string& account, int world, const std::function<void(Call&)>& change) {
  const std::scoped_lock lock(m_mutex);
  transact(world, [&](Call& call) {
    const auto uid = m_store.findPlayer(account, world);
    call.actAs(uid ? *uid : createCharacter(call, account));
    change(call);
  });
}

void Dispatcher::visit(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(m_mutex);
  transact(0, work);
}

}  // namespace dusk::server
