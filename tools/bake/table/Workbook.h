#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/table/Outline.h"
#include "bake/table/Value.h"

namespace dusk::bake {

// A deque, because rows point to each other while more are added.
using Records = std::deque<Record>;

// All table sources as one set of names: definitions, curves, the tables to bake and the sheets that only
// feed them. A table is expanded when it is first asked for, so sources may use each other in any order.
class Workbook : public Globals {
 public:
  void addSource(const std::string& file, std::string_view text);

  // The tables to bake, by name.
  std::vector<std::string> tableNames() const;
  const Records& rows(std::string_view name);

  Value call(std::string_view name, std::span<const Value> arguments) override;

 private:
  struct Function {
    std::size_t parameterCount = 0;
    std::function<Value(std::span<const Value>)> apply;
  };
  struct Sheet {
    enum class State { Unread, Expanding, Done };
    bool isBaked = false;
    std::vector<OutlineLine> sections;
    State state = State::Unread;
    Records rows;
  };

  void addStatement(OutlineLine line);
  void addSection(const std::string& name, bool isBaked, OutlineLine section);
  void define(const std::string& name, Function function);

  std::map<std::string, Function, std::less<>> m_functions;
  std::map<std::string, Sheet, std::less<>> m_sheets;
  int m_callDepth = 0;
};

}  // namespace dusk::bake
