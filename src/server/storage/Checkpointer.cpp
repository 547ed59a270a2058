#include "server/storage/Checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace dusk::server {
namespace {

// As often as the library would copy by itself, in pages of the log.
constexpr int kPagesBeforeCopy = 1000;
// The log starts again from its beginning only once all of it is copied at the start of a commit, which
// the thread, copying while commands commit, never sees under load. So now and then the committing
// connection copies the little that the thread has not yet.
constexpr int kPagesBeforeRestart = 10 * kPagesBeforeCopy;
constexpr int kBusyMilliseconds = 5000;

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file, SQLite::Database& writer)
    : m_writer(writer.getHandle()),
      m_database(
          std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds)),
      m_thread([this](const std::stop_token& stop) { run(stop); }) {
  // A connection finds the log only once it reads: until then it would copy nothing.
  m_database->execAndGet("PRAGMA journal_mode");
  sqlite3_wal_hook(m_writer, afterCommit, this);
}

Checkpointer::~Checkpointer() {
  sqlite3_wal_autocheckpoint(m_writer, kPagesBeforeCopy);
  m_thread.request_stop();
  m_wake.notify_all();
}

int Checkpointer::afterCommit(void* self, sqlite3* writer, const char* schema, int pages) {
  if (pages >= kPagesBeforeRestart) {
    sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kPagesBeforeCopy) {
    static_cast<Checkpointer*>(self)->wake();
  }
  return SQLITE_OK;
}

void Checkpointer::wake() {
  {
    const std::scoped_lock guard(m_mutex);
    m_due = true;
  }
  m_wake.notify_one();
}

void Checkpointer::run(const std::stop_token& stop) {
  for (;;) {
    {
      std::unique_lock guard(m_mutex);
      if (!m_wake.wait(guard, stop, [this] { return m_due; })) return;
      m_due = false;
    }
    // Passive: it copies what no reader still needs and never keeps a command waiting.
    sqlite3_wal_checkpoint_v2(m_database->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
}

}  // namespace dusk::server
