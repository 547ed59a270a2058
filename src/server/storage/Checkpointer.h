#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace SQLite {
class Database;
}

namespace dusk::server {

// Copies what the write-ahead log holds into the database file, on a thread and a connection of its own,
// so that commands seldom wait for that copy and the flush to disk that ends it. A commit is safe in the log
// as soon as it is made, so a copy that comes later loses nothing, however the process ends.
class Checkpointer {
 public:
  // Takes over the checkpoints of `writer`, the connection that commits to that file.
  Checkpointer(const std::filesystem::path& file, SQLite::Database& writer);
  // Hands the checkpoints back to the writer, which makes the last as it closes.
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  static int afterCommit(void* self, sqlite3* writer, const char* schema, int pages);
  void wake();
  void run(const std::stop_token& stop);

  sqlite3* m_writer;
  std::unique_ptr<SQLite::Database> m_database;
  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  bool m_due = false;
  std::jthread m_thread;  // last, so that it ends before what it uses
};

}  // namespace dusk::server
