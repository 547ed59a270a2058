#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/table/Value.h"

namespace dusk::bake {

using Expression = std::function<Value(const Locals&)>;

// Reads one line of a table source from left to right. Faults are ExpressionErrors.
class LineParser {
 public:
  explicit LineParser(std::string_view text) : m_rest(text) {}

  // Skips `token` if it comes next. A word matches only as a whole.
  bool take(std::string_view token);
  void expect(std::string_view token);
  bool atEnd();
  void expectEnd();
  std::string_view rest();

  std::string name();
  Expression expression();

 private:
  Expression binary(int precedence);
  Expression operand();
  Expression number();
  Expression text();
  Expression nameOrCall();
  [[noreturn]] void fail(std::string_view wanted);

  std::string_view m_rest;
};

}  // namespace dusk::bake
