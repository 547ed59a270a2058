#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace dusk::server {

// How an account proves itself: a slow salted hash of its secret, and the failed attempts since the last
// success.
struct Credential {
  std::string salt;
  std::string hash;
  int failures = 0;
  std::int64_t retryAfter = 0;  // Unix time before which no attempt is heard
};

// Who may read a chat message: the players of its world, of an army, or the two of a private talk.
struct ChatAudience {
  int world = 1;
  int channel = 1;
  int army = 0;  // for the army channel
  int sender = 0;
  int addressee = 0;  // for the private channel
};

struct ChatReader {
  int world = 1;
  int uid = 0;
  int army = 0;  // 0 reads no army's messages
};

struct StoredChat {
  std::int64_t id = 0;
  std::string json;
};
class Checkpointer;
class RecordCache;
class Statements;

struct RelayedChat {
  ChatAudience audience;
  StoredChat message;
};

// The server's database. A player is a row of `players`; all that it owns is kept as records, one JSON text
// for each kind, so that a new feature adds a struct and no table.
class Store {
 public:
  // Throws, and leaves the file as it is, if it is damaged or was written by a newer version.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  // Commits what `work` changed, or nothing if it throws. An inner transaction can fail alone.
  void transaction(const std::function<void()>& work);

  // A player without an account is a seeded rival: nobody can log in as it.
  int addPlayer(const std::optional<std::string>& account, int world);
  std::optional<int> findPlayer(const std::string& account, int world);
  // A world's seeded rivals, and all its players, real and seeded, in the order they came.
  std::vector<int> rivals(int world);
  std::vector<int> players(int world);
  std::optional<int> worldOf(int uid);
  bool isRival(int uid);
  std::optional<int> playerNamed(const std::string& name);
  void setName(int uid, const std::string& name);

  // Replaces the player's token, and forgets the replies and the stamp of the old one.
  void setTokenHash(int uid, const std::string& hash, std::int64_t now);
  // Whether the token is the player's and was used within `lifetime` seconds; if so it counts as used now.
  bool useToken(int uid, const std::string& hash, std::int64_t now, std::int64_t lifetime);
  // Whether one of the account's characters holds that token, live.
  bool hasLiveToken(const std::string& account, const std::string& hash, std::int64_t now,
                    std::int64_t lifetime);
  // The stamp of the latest request that the player ran under its token, "" for none.
  std::string lastStamp(int uid);
  void setLastStamp(int uid, const std::string& stamp);

  // The proof of an account, which all its characters share.
  std::optional<Credential> credential(const std::string& account);
  // Sets the account's proof, and forgets its failures and its ticket.
  void setCredential(const std::string& account, const std::string& salt, const std::string& hash);
  void setLoginFailures(const std::string& account, int failures, std::int64_t retryAfter);
  // A ticket shows that the account's proof was given a moment ago: it admits one entry into a world.
  void setTicket(const std::string& account, const std::string& hash, std::int64_t expiry);
  bool hasTicket(const std::string& account, const std::string& hash, std::int64_t now);

  std::optional<std::string> record(int uid, std::string_view kind);
  void setRecord(int uid, std::string_view kind, const std::string& json);

  // What a world keeps of no one player: its armies, its season, its scheduler.
  std::optional<std::string> worldRecord(int world, std::string_view kind);
  void setWorldRecord(int world, std::string_view kind, const std::string& json);

  // Only a player's latest few replies are kept: the client has one request in flight at a time.
  std::optional<std::string> reply(int uid, const std::string& request);
  void addReply(int uid, const std::string& request, const std::string& body);

  RecordCache& cache() { return *m_cache; }

  // Only the latest reports are kept.
  void addErrorReport(std::int64_t time, const std::string& text);
  std::vector<std::string> errorReports();

  // --- Chat, kept apart from the players because a message belongs to its readers
  // Ids rise in the order of posting. Answers the new message's.
  std::int64_t addChatMessage(const ChatAudience& audience, const std::string& json);
  // The latest `limit` messages of a channel above `after` that `reader` may read, oldest first.
  std::vector<StoredChat> chatMessages(const ChatReader& reader, int channel, std::int64_t after, int limit);
  // The newest id of a channel that `reader` may read; 0 for none.
  std::int64_t newestChat(const ChatReader& reader, int channel);
  // A message that no client carries to the others: the voice service is to, once.
  void relayChat(std::int64_t id);
  std::vector<RelayedChat> takeRelays();

 private:
  void prepare();

  std::unique_ptr<SQLite::Database> m_database;
  std::unique_ptr<Checkpointer>
      m_checkpoints;  // after the database, so that it is done with it before it closes
  std::unique_ptr<Statements>
      m_statements;  // after the database, so that they are finalized before it closes
  std::unique_ptr<RecordCache> m_cache;
  int m_depth = 0;
};

}  // namespace dusk::server
