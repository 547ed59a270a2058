/*
 * Takes each request from its encoded text to its reply: decoding, rate, signature, handler lookup
 * and slow work come first, then one lock under which commands run in turn. A command runs in a
 * transaction inside the one that also stores its reply and stamp, so that a repeated request can
 * be answered without running again. Payments, edits, visits and the town's turns take the same
 * lock and go through transactAt, which gives the work a Call and saves its records. Town runs
 * have a second lock, m_townRun, which is taken before m_mutex.
 */
#include "server/dispatch/Dispatcher.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "server/dispatch/Tokens.h"
#include "server/features/Features.h"
#include "server/model/NewCharacter.h"
#include "server/model/Proof.h"
#include "server/model/Shopping.h"
#include "server/world/Townsfolk.h"
#include "server/world/Worlds.h"

namespace dusk::server {
namespace {

// The game sends one request at a time, a few a second at the most.
constexpr double kAccountRequestsPerSecond = 50;
constexpr double kAccountBurst = 100;
// Logins: many players may share one address.
constexpr double kAddressRequestsPerSecond = 50;
constexpr double kAddressBurst = 200;

// A stamp is the client's Unix time in ten digits and then the count of its replies.
constexpr std::size_t kTimeDigits = 10;
constexpr std::size_t kLongestStamp = 30;
constexpr std::int64_t kFarestAhead = 24 * 60 * 60;

std::int64_t systemTime() { return std::time(nullptr); }

std::string failure(ErrorCode code) { return ReplyEnvelope::failure(code).toBody(); }

// Compares two stamps as the numbers that they are, however long.
bool isAfter(const std::string& stamp, const std::string& earlier) {
  // A longer number is the larger one, so "10" comes after "9" although it sorts before it as
  // text. This holds only without leading zeros, which isStamp rules out.
  return stamp.size() != earlier.size() ? stamp.size() > earlier.size() : stamp > earlier;
}

bool isFarAhead(const std::string& stamp, std::int64_t now) {
  // Only the first ten digits are the time. At 1700000000 the limit is 1700086400, so the stamp
  // "17000864015" is refused, as its time is 1700086401.
  const auto time = wire::parseInteger(std::string_view(stamp).substr(0, kTimeDigits));
  return !time || *time > now + kFarestAhead;
}

bool isStamp(const std::string& stamp) {
  // The limit of 30 leaves twenty digits for the count after the ten of the time.
  return !stamp.empty() && stamp.size() <= kLongestStamp && stamp.front() != '0' &&
         std::ranges::all_of(stamp, [](char digit) { return digit >= '0' && digit <= '9'; });
}

}  // namespace

Dispatcher::Dispatcher(const ServerOptions& options)
    : m_signKey(options.signKey),
      m_providerKey(options.providerKey),
      m_now(options.now ? options.now : systemTime),
      m_wallClock(options.wallClock ? options.wallClock : systemTime),
      m_hashSecret(options.hashSecret ? options.hashSecret : slowHash),
      m_random(options.seed.value_or(std::random_device()())),
      m_tables(options.tablesDir),
      m_store(options.dataDir),
      m_town(m_handlers, options.townSeed),
      m_accountRate(kAccountRequestsPerSecond, kAccountBurst),
      m_addressRate(kAddressRequestsPerSecond, kAddressBurst) {
  // The tables are made before the worlds are seeded, since each Call hands them to its work.
  m_tables.create();
  addAllFeatures(m_handlers);
  for (const World& world : kWorlds) {
    // A generator for each world, seeded from the town's seed and the world's id, makes the
    // seeding independent of m_random and of the other worlds.
    std::mt19937_64 random(options.townSeed + static_cast<std::uint64_t>(world.id));
    transactAt(world.id, m_now(), random, seedTown);
  }
}

// With an empty client the rates are not applied, and they are the only source of an empty result,
// so the dereference always finds a reply.
std::string Dispatcher::answer(std::string_view payload) { return *answer(payload, {}); }

std::optional<std::string> Dispatcher::answer(std::string_view payload, std::string_view client) {
  try {
    // Decoding takes a while for a long request, and needs no lock.
    const RequestEnvelope request = RequestEnvelope::fromPayload(payload);
    if (!client.empty() && !admits(request, client)) return std::nullopt;
    if (!request.isSignedWith(m_signKey)) return failure(ErrorCode::General);
    const Handlers::Entry* handler = m_handlers.find(request.c);
    if (!handler) return failure(ErrorCode::BadParameters);
    // Must stay ahead of the lock below, since a look into the store takes m_mutex for itself.
    const std::any ahead = workAhead(request, *handler);

    const std::scoped_lock lock(m_mutex);
    std::string body;
    // The outer transaction joins the command's changes with its stored reply and stamp. An
    // exception that leaves it skips the storing of both, so the same stamp can be sent again.
    m_store.transaction([&] { body = answerChecked(request, *handler, ahead); });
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
    // Checked before any transaction begins, so an unsigned notice changes nothing.
    if (!notice.isSignedWith(m_providerKey)) {
      spdlog::warn("server: a payment notice for {} is not signed by the provider", notice.OrderId);
      return failure(ErrorCode::General);
    }
    // World 0 and no sender: Call::uid() refuses until the work calls actAs.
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

// Before the lock, so that other commands do not wait for it.
std::any Dispatcher::workAhead(const RequestEnvelope& request, const Handlers::Entry& handler) {
  if (!handler.ahead) return {};
  return handler.ahead(request.p, [&](const std::function<void(Call&)>& look) {
    const std::scoped_lock lock(m_mutex);
    transact(request.m, look);
  });
}

// An account is held to its own rate, and so is each address for the requests of nobody logged in.
bool Dispatcher::admits(const RequestEnvelope& request, std::string_view client) {
  if (request.u != RequestEnvelope::kNoUser) return m_accountRate.admit(fmt::format("{}", request.u));
  return m_addressRate.admit(std::string(client));
}

// A request runs once: one that is stamped no later than the last that ran is answered from the stored
// replies, or refused, which sends an honest client back to the login and a new count of stamps.
std::string Dispatcher::answerChecked(const RequestEnvelope& request, const Handlers::Entry& handler,
                                      const std::any& ahead) {
  // These commands need no session, so they have no stamp check and no stored reply, and a
  // repeated one runs again.
  if (handler.access == Access::Anyone) return run(request, handler, ahead).toBody();
  const std::int64_t now = m_now();
  // The form is checked first, because the comparisons after it count on plain digits without
  // leading zeros.
  if (!isStamp(request.t)) return failure(ErrorCode::BadParameters);
  if (isFarAhead(request.t, now)) return failure(ErrorCode::ClockAhead);
  // The token ages by the real clock, while the stamp above is held against the game's clock.
  // Moving the game's clock therefore ends no session.
  if (!m_store.useToken(request.u, digest(request.Tk), m_wallClock(), proof::kTokenLifetime)) {
    return failure(ErrorCode::SessionInvalid);
  }

  // The key covers token, command, stamp and parameters. An exact repeat finds its reply, while an
  // old stamp on other parameters finds none and gets SessionInvalid.
  const std::string key =
      digest(fmt::format("{}|{}|{}|{}", request.Tk, request.c, request.t, request.p.dump()));
  if (!isAfter(request.t, m_store.lastStamp(request.u))) {
    return m_store.reply(request.u, key).value_or(failure(ErrorCode::SessionInvalid));
  }
  std::string body = run(request, handler, ahead).toBody();
  // A refusal is stored like a success and uses up its stamp too, so a repeat gets the same
  // refusal.
  m_store.addReply(request.u, key, body);
  m_store.setLastStamp(request.u, request.t);
  return body;
}

ReplyEnvelope Dispatcher::run(const RequestEnvelope& request, const Handlers::Entry& handler,
                              const std::any& ahead) {
  std::optional<ErrorCode> keptRefusal;
  try {
    wire::Value payload;
    transact(request.m, [&](Call& call) {
      if (handler.access == Access::LoggedIn) call.actAs(request.u);
      call.token = request.Tk;
      call.setAhead(ahead.has_value() ? &ahead : nullptr);
      try {
        payload = handler.answer(call, request.p);
      } catch (const Refusal& refusal) {
        if (!refusal.keepsChanges) throw;
        // Caught inside the transaction, so that the work returns normally and transactAt still
        // saves the records. Other refusals are thrown on and skip the save.
        keptRefusal = refusal.code;
      }
    });
    return keptRefusal ? ReplyEnvelope::failure(*keptRefusal) : ReplyEnvelope::success(std::move(payload));
  } catch (const Refusal& refusal) {
    return ReplyEnvelope::failure(refusal.code, refusal.payload);
  }
}

void Dispatcher::transact(int world, const std::function<void(Call&)>& work) {
  // Draws from the shared m_random, so callers hold m_mutex.
  transactAt(world, m_now(), m_random, work);
}

void Dispatcher::transactAt(int world, std::int64_t time, std::mt19937_64& random,
                            const std::function<void(Call&)>& work) {
  m_store.transaction([&] {
    Call call(m_tables, m_store, m_hashSecret, random, time, world);
    call.wallTime = m_wallClock();
    work(call);
    // Reached only if the work returns; if it throws, the changed records are not written.
    call.records().save();
  });
}

void Dispatcher::enroll(const std::string& account, const std::string& secret) {
  // The hash is slow by design, so it is made before the lock and holds up no command.
  const proof::Hashed hashed = proof::hashAfresh(m_hashSecret, secret);
  const std::scoped_lock lock(m_mutex);
  m_store.transaction([&] { proof::enroll(m_store, account, hashed); });
}

void Dispatcher::catchUpTown() {
  std::int64_t now = 0;
  {
    // The lock covers only the reading of the clock. Holding it into runTown would wait for
    // m_townRun while a run that has it waits for m_mutex, and neither would go on.
    const std::scoped_lock lock(m_mutex);
    now = m_now();
  }
  // A run that reports the town caught up has read the clock after `now`.
  while (m_townCaughtUpTo.load() < now && !runTown()) {
  }
}

bool Dispatcher::runTown(int mostTurns) {
  const std::scoped_lock run(m_townRun);
  // Each turn takes the lock for itself, so commands can run between turns. Its generator comes
  // from the turn's own seed, so the players' draws don't change what the town does.
  const auto turn = [this](int world, std::int64_t time, std::uint64_t seed,
                           const std::function<void(Call&)>& work) {
    const std::scoped_lock lock(m_mutex);
    std::mt19937_64 random(seed);
    transactAt(world, time, random, work);
  };
  bool caughtUp = true;
  std::int64_t reached = std::numeric_limits<std::int64_t>::max();
  for (const World& world : kWorlds) {
    std::int64_t now = 0;
    {
      const std::scoped_lock lock(m_mutex);
      now = m_now();
    }
    // The run stands before `&&`, so a world still gets its turns when an earlier one has fallen
    // behind.
    caughtUp = m_town.run(turn, world.id, now, mostTurns) && caughtUp;
    // The worlds read the clock one after another, and only the earliest reading holds for all:
    // with 100 and 102 the town counts as caught up to 100.
    reached = std::min(reached, now);
  }
  // The mark only rises, so a clock that is set back doesn't lower it.
  if (caughtUp && reached > m_townCaughtUpTo.load()) m_townCaughtUpTo = reached;
  return caughtUp;
}

void Dispatcher::edit(const std::string& account, int world, const std::function<void(Call&)>& change) {
  const std::scoped_lock lock(m_mutex);
  transact(world, [&](Call& call) {
    // Lookup, creation and change share one transaction, so a change that throws doesn't get its
    // records saved.
    const auto uid = m_store.findPlayer(account, world);
    call.actAs(uid ? *uid : createCharacter(call, account));
    change(call);
  });
}

void Dispatcher::visit(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(m_mutex);
  // Runs without a sender, so the work has to name the player it wants by uid.
  transact(0, work);
}

}  // namespace dusk::server
