#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <string>
#include <string_view>

namespace dusk::server {

// The statements of one database, each compiled on its first use and kept: compiling costs more than most
// of the statements take to run. A use resets its statement when it ends, however it ends, so that none is
// left holding a read open.
class Statements {
 public:
  explicit Statements(SQLite::Database& database) : m_database(database) {}
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;

  class Use {
   public:
    explicit Use(SQLite::Statement& statement) : m_statement(statement) {}
    ~Use() { m_statement.tryReset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    SQLite::Statement& operator*() const { return m_statement; }
    SQLite::Statement* operator->() const { return &m_statement; }

   private:
    SQLite::Statement& m_statement;
  };

  // The statement of that text, with its parameters still to bind. One statement serves one use at a time.
  Use use(std::string_view sql) {
    auto found = m_kept.find(sql);
    if (found == m_kept.end()) {
      found = m_kept.try_emplace(std::string(sql), m_database, std::string(sql)).first;
    }
    return Use(found->second);
  }

 private:
  SQLite::Database& m_database;
  std::map<std::string, SQLite::Statement, std::less<>> m_kept;
};

}  // namespace dusk::server
