/*
 * Keeps accounts, players, records, replies, error reports and chat in one SQLite file. The
 * constructor checks and upgrades the file before handing its log to the Checkpointer. Most
 * methods run one or two kept statements through query, queryOne or run, and those that read
 * several columns step their statement themselves. A method that writes opens no transaction of
 * its own, so callers group writes with transaction, which can be nested. SQLite errors pass to
 * the caller as exceptions.
 */
#include "server/storage/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "server/storage/Checkpointer.h"
#include "server/storage/RecordCache.h"
#include "server/storage/Statements.h"

namespace dusk::server {
namespace {

// One more than the number of kUpgrades, since the first entry leads from version 1 to 2. A new
// upgrade needs both changed together.
constexpr int kSchemaVersion = 3;
constexpr int kBusyMilliseconds = 5000;  // Another copy of the game may be using the file.
// For each player, while kReportsKept counts the reports of the whole file.
constexpr int kRepliesKept = 16;
constexpr int kReportsKept = 200;
constexpr int kTokenUseGrain = 60;  // seconds

constexpr const char* kWhenDamaged =
    "Restore it from a copy, or move it away to start with new accounts; the game has not changed it";
constexpr const char* kWhenLocked =
    "Another program holds it: close the other copy of the game and start again";

// The tables as of version 1. A new database gets these and then all the upgrades, so a later
// column belongs in kUpgrades alone: were it here too, its ALTER TABLE would fail. The UNIQUE pair
// of account and world still allows many players without an account in one world, because SQLite
// holds NULLs to be distinct.
constexpr const char* kSchema = R"(
  CREATE TABLE players (uid INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT, world INTEGER NOT NULL,
                        name TEXT UNIQUE, token_hash TEXT, UNIQUE (account, world));
  CREATE TABLE records (uid INTEGER NOT NULL REFERENCES players, kind TEXT NOT NULL, json TEXT NOT NULL,
                        PRIMARY KEY (uid, kind));
  CREATE TABLE replies (id INTEGER PRIMARY KEY, uid INTEGER NOT NULL REFERENCES players,
                        request TEXT NOT NULL, body TEXT NOT NULL, UNIQUE (uid, request));
  CREATE TABLE error_reports (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, text TEXT NOT NULL);
)";

// What each version adds to the one before it, from version 1 on.
constexpr const char* kUpgrades[] = {
    // The town: records that belong to a world and no one player. The first rivals lived in no world.
    R"(CREATE TABLE world_records (world INTEGER NOT NULL, kind TEXT NOT NULL, json TEXT NOT NULL,
                                  PRIMARY KEY (world, kind));
       UPDATE players SET world = 1 WHERE world = 0;)",
    // Logins need proof, a token lapses, and a request runs once.
    R"(ALTER TABLE players ADD COLUMN token_used INTEGER NOT NULL DEFAULT 0;
       ALTER TABLE players ADD COLUMN last_stamp TEXT NOT NULL DEFAULT '';
       CREATE TABLE accounts (account TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL,
                              failures INTEGER NOT NULL DEFAULT 0, retry_after INTEGER NOT NULL DEFAULT 0,
                              ticket_hash TEXT, ticket_expiry INTEGER NOT NULL DEFAULT 0);)",
};
// Added beside the versioned schema, so that an older database gains it unchanged otherwise.
constexpr const char* kChatSchema = R"(
  CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY AUTOINCREMENT, world INTEGER NOT NULL,
                                   channel INTEGER NOT NULL, army INTEGER NOT NULL, sender INTEGER NOT NULL,
                                   addressee INTEGER NOT NULL, json TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS chat_by_channel ON chat (world, channel, id);
  CREATE TABLE IF NOT EXISTS chat_relay (id INTEGER PRIMARY KEY REFERENCES chat);
)";

// Army messages go to the army's members, private ones to their two players.
constexpr const char* kReadable =
    "world = ?1 AND channel = ?2 AND (channel = 1 OR (channel = 2 AND army = ?4 AND ?4 <> 0) OR "
    "(channel = 3 AND (sender = ?3 OR addressee = ?3)))";

// The first column of every row of a statement.
template <class T, class... Args>
std::vector<T> query(Statements& statements, std::string_view sql, const Args&... args) {
  // Resetting a statement keeps its bound values, so a call has to bind every parameter again.
  // Arguments are bound in order from 1, and a text that repeats ?1 takes that argument once.
  const Statements::Use statement = statements.use(sql);
  [[maybe_unused]] int index = 0;
  (statement->bind(++index, args), ...);
  std::vector<T> values;
  // Stepping to the end is also what carries out a statement that writes, and so run can be built
  // on this.
  while (statement->executeStep()) {
    if constexpr (std::same_as<T, int>) {
      values.push_back(statement->getColumn(0).getInt());
    } else {
      values.push_back(statement->getColumn(0).getString());
    }
  }
  return values;
}

// Takes the first row and drops any others. No row gives nullopt, which callers use as the answer
// to whether something exists.
template <class T, class... Args>
std::optional<T> queryOne(Statements& statements, std::string_view sql, const Args&... args) {
  std::vector<T> values = query<T>(statements, sql, args...);
  return values.empty() ? std::nullopt : std::optional(std::move(values.front()));
}

template <class... Args>
void run(Statements& statements, std::string_view sql, const Args&... args) {
  query<int>(statements, sql, args...);
}

}  // namespace

// Each step needs the one before: the statements refer to the database, prepare uses the
// statements, and the Checkpointer's own connection has to find the file already in write-ahead
// mode.
Store::Store(const std::filesystem::path& folder) : m_cache(std::make_unique<RecordCache>()) {
  const std::filesystem::path file = folder / "accounts.sqlite";
  try {
    std::filesystem::create_directories(folder);
    // SQLite would take an empty file for a new database, and the accounts it lost would be made afresh.
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) == 0) {
      throw std::runtime_error("it is empty, so it is damaged");
    }
    m_database = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    m_statements = std::make_unique<Statements>(*m_database);
    prepare();
    m_checkpoints = std::make_unique<Checkpointer>(file, *m_database);
  } catch (const SQLite::Exception& error) {
    // SQLite::Exception derives from std::exception, so it is caught first, while its code can
    // still tell a file in use from a damaged one.
    const bool locked = error.getErrorCode() == SQLITE_BUSY || error.getErrorCode() == SQLITE_LOCKED;
    throw std::runtime_error(fmt::format("cannot use {}: {}. {}", file.string(), error.what(),
                                         locked ? kWhenLocked : kWhenDamaged));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot use {}: {}. {}", file.string(), error.what(), kWhenDamaged));
  }
}

// Defined here, where the types that the unique_ptr members delete are complete.
Store::~Store() = default;

void Store::prepare() {
  // The check comes before the first change to the file, so a damaged one is left as it was found.
  // It answers the single row "ok" or the first problem.
  if (queryOne<std::string>(*m_statements, "PRAGMA quick_check(1)") != "ok") {
    throw std::runtime_error("the database is damaged");
  }
  // With a write-ahead log, a commit outlasts the process however that ends.
  m_database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  transaction([&] {
    // SQLite reports 0 for a file that has never had a version set, which here means a new one.
    const int version = *queryOne<int>(*m_statements, "PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("it was written by a newer version of the game");
    if (version == 0) {
      m_database->exec(kSchema);
      for (const char* upgrade : kUpgrades) m_database->exec(upgrade);
    } else {
      // Version 1 runs entries 0 and 1, version 2 runs entry 1, and version 3 runs none.
      for (int from = version; from < kSchemaVersion; ++from) m_database->exec(kUpgrades[from - 1]);
    }
    m_database->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    m_database->exec(kChatSchema);
  });
}

// Runs the work so that all of it is stored or none. An inner call uses a savepoint: if it fails,
// only its own changes are undone, and an outer caller that catches the exception can go on. The
// savepoints can share one name, as SQLite takes the most recent.
void Store::transaction(const std::function<void()>& work) {
  const bool outermost = m_depth == 0;
  // BEGIN IMMEDIATE takes the write lock at once, so waiting for another connection happens here
  // and not halfway through the work. If this throws, the depth is unchanged and there is nothing
  // to roll back.
  m_statements->use(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested")->exec();
  ++m_depth;
  try {
    work();
    m_statements->use(outermost ? "COMMIT" : "RELEASE nested")->exec();
  } catch (...) {
    --m_depth;
    // Also reached when the commit itself fails. ROLLBACK TO undoes the changes but leaves the
    // savepoint open, hence the RELEASE. tryExec reports failure without throwing, so the first
    // exception is the one that reaches the caller.
    m_database->tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
    throw;
  }
  --m_depth;
}

// A player without an account is stored with NULL, which is what makes it a rival in the queries
// below. A second player of the same account in the same world breaks the UNIQUE rule and throws.
int Store::addPlayer(const std::optional<std::string>& account, int world) {
  run(*m_statements, "INSERT INTO players (account, world) VALUES (NULLIF(?, ''), ?)", account.value_or(""),
      world);
  // The uid is the table's INTEGER PRIMARY KEY, and so equals the row id.
  return static_cast<int>(m_database->getLastInsertRowid());
}

std::optional<int> Store::findPlayer(const std::string& account, int world) {
  return queryOne<int>(*m_statements, "SELECT uid FROM players WHERE account = ? AND world = ?", account,
                       world);
}

std::vector<int> Store::rivals(int world) {
  return query<int>(*m_statements, "SELECT uid FROM players WHERE account IS NULL AND world = ? ORDER BY uid",
                    world);
}

std::vector<int> Store::players(int world) {
  return query<int>(*m_statements, "SELECT uid FROM players WHERE world = ? ORDER BY uid", world);
}

std::optional<int> Store::worldOf(int uid) {
  return queryOne<int>(*m_statements, "SELECT world FROM players WHERE uid = ?", uid);
}

bool Store::isRival(int uid) {
  return queryOne<int>(*m_statements, "SELECT 1 FROM players WHERE uid = ? AND account IS NULL", uid)
      .has_value();
}

std::optional<int> Store::playerNamed(const std::string& name) {
  return queryOne<int>(*m_statements, "SELECT uid FROM players WHERE name = ?", name);
}

// Names are unique across all worlds, so a name that another player holds throws.
void Store::setName(int uid, const std::string& name) {
  run(*m_statements, "UPDATE players SET name = ? WHERE uid = ?", name, uid);
}

// A new token starts a new session: the last stamp and the kept replies of the old one go with it.
void Store::setTokenHash(int uid, const std::string& hash, std::int64_t now) {
  run(*m_statements, "UPDATE players SET token_hash = ?, token_used = ?, last_stamp = '' WHERE uid = ?", hash,
      now, uid);
  run(*m_statements, "DELETE FROM replies WHERE uid = ?", uid);
}

// The lifetime counts from the last recorded use, so a token in use keeps renewing itself. With
// now at 1000 and a lifetime of 100, one last used at 900 is live and one at 899 has lapsed.
bool Store::useToken(int uid, const std::string& hash, std::int64_t now, std::int64_t lifetime) {
  const bool live =
      queryOne<int>(*m_statements,
                    "SELECT 1 FROM players WHERE uid = ? AND token_hash = ? AND token_used >= ?", uid, hash,
                    now - lifetime)
          .has_value();
  // Once a minute is close enough for a lifetime of a day, and spares most requests a write.
  if (live) {
    // At 1000 a use recorded at 940 stays and one at 939 is rewritten. The recorded time can thus
    // lag behind the real one by up to kTokenUseGrain, and the token lapses that much sooner.
    run(*m_statements, "UPDATE players SET token_used = ?1 WHERE uid = ?2 AND token_used < ?1 - ?3", now, uid,
        kTokenUseGrain);
  }
  return live;
}

// Accepts the token of any of the account's players, whatever the world, and unlike useToken does
// not renew it.
bool Store::hasLiveToken(const std::string& account, const std::string& hash, std::int64_t now,
                         std::int64_t lifetime) {
  return queryOne<int>(*m_statements,
                       "SELECT 1 FROM players WHERE account = ? AND token_hash = ? AND token_used >= ?",
                       account, hash, now - lifetime)
      .has_value();
}

std::string Store::lastStamp(int uid) {
  return queryOne<std::string>(*m_statements, "SELECT last_stamp FROM players WHERE uid = ?", uid)
      .value_or("");
}

void Store::setLastStamp(int uid, const std::string& stamp) {
  run(*m_statements, "UPDATE players SET last_stamp = ? WHERE uid = ?", stamp, uid);
}

std::optional<Credential> Store::credential(const std::string& account) {
  const Statements::Use statement =
      m_statements->use("SELECT salt, hash, failures, retry_after FROM accounts WHERE account = ?");
  statement->bind(1, account);
  // No row means that the account has no credential yet, which differs from a wrong one.
  if (!statement->executeStep()) return std::nullopt;
  return Credential{statement->getColumn(0).getString(), statement->getColumn(1).getString(),
                    statement->getColumn(2).getInt(), statement->getColumn(3).getInt64()};
}

// Creates the credential or replaces it. Replacing also clears the failures, the waiting time and
// the ticket. The old ticket_expiry can stay, since a NULL ticket_hash equals no hash.
void Store::setCredential(const std::string& account, const std::string& salt, const std::string& hash) {
  run(*m_statements,
      "INSERT INTO accounts (account, salt, hash) VALUES (?1, ?2, ?3) ON CONFLICT (account) DO UPDATE "
      "SET salt = ?2, hash = ?3, failures = 0, retry_after = 0, ticket_hash = NULL",
      account, salt, hash);
}

// Changes nothing for an account without a credential, as there is no row to update.
void Store::setLoginFailures(const std::string& account, int failures, std::int64_t retryAfter) {
  run(*m_statements, "UPDATE accounts SET failures = ?, retry_after = ? WHERE account = ?", failures,
      retryAfter, account);
}

// An account has one ticket at a time, so a new one ends the one before.
void Store::setTicket(const std::string& account, const std::string& hash, std::int64_t expiry) {
  run(*m_statements, "UPDATE accounts SET ticket_hash = ?, ticket_expiry = ? WHERE account = ?", hash, expiry,
      account);
}

// The expiry is the last moment that counts: a ticket with expiry 500 holds at 500 and not at 501.
// The check does not use the ticket up.
bool Store::hasTicket(const std::string& account, const std::string& hash, std::int64_t now) {
  return queryOne<int>(*m_statements,
                       "SELECT 1 FROM accounts WHERE account = ? AND ticket_hash = ? AND ticket_expiry >= ?",
                       account, hash, now)
      .has_value();
}

std::optional<std::string> Store::record(int uid, std::string_view kind) {
  return queryOne<std::string>(*m_statements, "SELECT json FROM records WHERE uid = ? AND kind = ?", uid,
                               std::string(kind));
}

// Replaces the whole text of that uid and kind. As foreign keys are enforced, a uid without a
// player throws; world records have no such reference.
void Store::setRecord(int uid, std::string_view kind, const std::string& json) {
  run(*m_statements, "INSERT OR REPLACE INTO records VALUES (?, ?, ?)", uid, std::string(kind), json);
}

std::optional<std::string> Store::worldRecord(int world, std::string_view kind) {
  return queryOne<std::string>(*m_statements, "SELECT json FROM world_records WHERE world = ? AND kind = ?",
                               world, std::string(kind));
}

void Store::setWorldRecord(int world, std::string_view kind, const std::string& json) {
  run(*m_statements, "INSERT OR REPLACE INTO world_records VALUES (?, ?, ?)", world, std::string(kind), json);
}

std::optional<std::string> Store::reply(int uid, const std::string& request) {
  return queryOne<std::string>(*m_statements, "SELECT body FROM replies WHERE uid = ? AND request = ?", uid,
                               request);
}

// A plain INSERT, so storing a second reply to the same request throws instead of replacing the
// first.
void Store::addReply(int uid, const std::string& request, const std::string& body) {
  run(*m_statements, "INSERT INTO replies (uid, request, body) VALUES (?, ?, ?)", uid, request, body);
  // Ids grow with each insert, so the highest are the newest. The 17th reply pushes out the
  // player's oldest, and a repeat of that request would then find no reply.
  run(*m_statements,
      "DELETE FROM replies WHERE uid = ?1 AND id NOT IN "
      "(SELECT id FROM replies WHERE uid = ?1 ORDER BY id DESC LIMIT ?2)",
      uid, kRepliesKept);
}

void Store::addErrorReport(std::int64_t time, const std::string& text) {
  run(*m_statements, "INSERT INTO error_reports (time, text) VALUES (?, ?)", time, text);
  // Must directly follow the insert, whose id it reads. After report 205 it deletes up to 5 and
  // leaves 6 to 205. The newest is never deleted, so the ids run on without gaps.
  run(*m_statements, "DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?", kReportsKept);
}

std::vector<std::string> Store::errorReports() {
  return query<std::string>(*m_statements, "SELECT text FROM error_reports ORDER BY id");
}

std::int64_t Store::addChatMessage(const ChatAudience& audience, const std::string& json) {
  run(*m_statements,
      "INSERT INTO chat (world, channel, army, sender, addressee, json) VALUES (?, ?, ?, ?, ?, ?)",
      audience.world, audience.channel, audience.army, audience.sender, audience.addressee, json);
  // AUTOINCREMENT never hands out an id twice, so a reader can use the last id it saw as its place
  // in the chat.
  return m_database->getLastInsertRowid();
}

// Answers the newest messages after an id, oldest first. The inner query takes them from the end
// and the outer one turns them round: with ids 11 to 20 after 10 and a limit of 3, the answer is
// 18, 19 and 20. The formatted text is the same each time, so the statement is compiled once.
std::vector<StoredChat> Store::chatMessages(const ChatReader& reader, int channel, std::int64_t after,
                                            int limit) {
  const Statements::Use use =
      m_statements->use(fmt::format("SELECT id, json FROM (SELECT id, json FROM chat WHERE {} AND id > ?5 "
                                    "ORDER BY id DESC LIMIT ?6) ORDER BY id",
                                    kReadable));
  SQLite::Statement& statement = *use;
  // The order follows the numbers in the text: ?1 to ?4 are those of kReadable, ?5 is the id to
  // start after and ?6 the limit.
  for (int index = 1; const std::int64_t value :
                      {std::int64_t{reader.world}, std::int64_t{channel}, std::int64_t{reader.uid},
                       std::int64_t{reader.army}, after, std::int64_t{limit}}) {
    statement.bind(index++, value);
  }
  std::vector<StoredChat> rows;
  while (statement.executeStep()) {
    rows.push_back({statement.getColumn(0).getInt64(), statement.getColumn(1).getString()});
  }
  return rows;
}

// Marking a message twice leaves one mark. IGNORE does not cover foreign keys, so an id without a
// chat message still throws.
void Store::relayChat(std::int64_t id) {
  const Statements::Use use = m_statements->use("INSERT OR IGNORE INTO chat_relay VALUES (?)");
  SQLite::Statement& statement = *use;
  statement.bind(1, id);
  statement.exec();
}

std::vector<RelayedChat> Store::takeRelays() {
  const Statements::Use use = m_statements->use(
      "SELECT chat.id, world, channel, army, sender, addressee, json FROM chat_relay "
      "JOIN chat ON chat.id = chat_relay.id ORDER BY chat.id");
  SQLite::Statement& statement = *use;
  std::vector<RelayedChat> relays;
  while (statement.executeStep()) {
    // The audience comes first in the result and the message second, so the id in column 0 is read
    // last.
    relays.push_back(
        {{statement.getColumn(1).getInt(), statement.getColumn(2).getInt(), statement.getColumn(3).getInt(),
          statement.getColumn(4).getInt(), statement.getColumn(5).getInt()},
         {statement.getColumn(0).getInt64(), statement.getColumn(6).getString()}});
  }
  // Done once all the rows are copied out, so each mark is answered once. The messages themselves
  // stay in chat, and rolling back a surrounding transaction restores the marks.
  m_statements->use("DELETE FROM chat_relay")->exec();
  return relays;
}

// Counts only what this reader may see, by the same condition as chatMessages; a reader with army
// 0 sees no army messages.
std::int64_t Store::newestChat(const ChatReader& reader, int channel) {
  const Statements::Use use =
      m_statements->use(fmt::format("SELECT COALESCE(MAX(id), 0) FROM chat WHERE {}", kReadable));
  SQLite::Statement& statement = *use;
  statement.bind(1, reader.world);
  statement.bind(2, channel);
  statement.bind(3, reader.uid);
  statement.bind(4, reader.army);
  // An aggregate without GROUP BY gives exactly one row, so the result of the step needs no check.
  // With no readable message that row holds 0, which lies below every id.
  statement.executeStep();
  return statement.getColumn(0).getInt64();
}

}  // namespace dusk::server
