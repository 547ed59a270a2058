/*
 * Compiles the lines under one heading into closures, then runs them once to append rows. `block`
 * asks `statement` for the step of each line it takes, and loops, conditions and bindings hold a
 * nested block as their body. Local names travel down as a chain of scopes, while `with` and
 * `columns` change the compiler's own state in reading order and yield no step. The steps point
 * into the compiler and the heading's lines, so both must outlive the run.
 */
#include "bake/table/Section.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "bake/table/Expression.h"

namespace dusk::bake {
namespace {

using Step = std::function<void(const Locals&)>;
using Assignments = std::vector<std::pair<std::string, Expression>>;

// A written-out cell is a number if it reads as one. Quotes keep blanks, and keep a number a text.
Value literal(const std::string& cell) {
  // The size test keeps a lone quote from serving as both the opening and the closing one.
  if (cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"'))
    return cell.substr(1, cell.size() - 2);
  double number = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
  // The whole cell must be used up: 12 is a number, but 12a stops at the letter and stays a text.
  if (error == std::errc() && end == cell.data() + cell.size()) return number;
  return cell;
}

Assignments readAssignments(LineParser& parser) {
  Assignments assignments;
  do {
    std::string column = parser.name();
    parser.expect("=");
    assignments.emplace_back(std::move(column), parser.expression());
  } while (parser.take(","));
  parser.expectEnd();
  return assignments;
}

// Turns a section's lines into steps once, so that a loop does not parse its body on every turn.
class SectionCompiler {
 public:
  SectionCompiler(Workbook& workbook, Records& rows) : m_workbook(workbook), m_rows(rows) {}

  Step block(std::span<const OutlineLine> lines) {
    std::vector<Step> steps;
    while (!lines.empty()) {
      const OutlineLine& line = lines.front();
      // The line is taken off before `statement` sees the rest, so that a `let` can claim the
      // remainder and end this loop.
      lines = lines.subspan(1);
      // Faults are blamed on the line twice, here while it is parsed and below while its step
      // runs, because the two happen at different times.
      if (Step step = blaming(line.where, [&] { return statement(line, lines); }))
        steps.push_back([step, &line](const Locals& scope) { blaming(line.where, [&] { step(scope); }); });
    }
    return [steps = std::move(steps)](const Locals& scope) {
      for (const Step& step : steps) step(scope);
    };
  }

 private:
  // A `let` takes the `following` lines of its block with it.
  Step statement(const OutlineLine& line, std::span<const OutlineLine>& following) {
    LineParser parser(line.text);
    if (parser.take("for")) return loop(parser, line);
    if (parser.take("if")) return condition(parser, line);
    if (!line.children.empty())
      throw SourceError(line.children.front().where, "this line is indented too far");

    // The rest of the block becomes the body of the binding, which is how the name reaches the
    // later lines and goes no further than the block.
    if (parser.take("let")) return binding(parser, std::exchange(following, {}));
    if (parser.take("row")) return row(readAssignments(parser), line.where);
    if (parser.take("with")) {
      // This replaces the earlier shared values. Rows copy them when they are compiled, so a
      // `with` counts for the rows read after it, whatever the order of running.
      m_shared = readAssignments(parser);
    } else if (parser.take("columns")) {
      m_columns = splitCells(parser.rest());
    } else {
      return row(writtenRow(line.text), line.where);
    }
    return {};
  }

  Step loop(LineParser& parser, const OutlineLine& line) {
    const std::string name = parser.name();
    parser.expect("in");
    // After a comma the next loop header is read from the same line, so the indented lines become
    // the body of the innermost loop.
    const auto readBody = [&] {
      if (parser.take(",")) return loop(parser, line);
      parser.expectEnd();
      return block(line.children);
    };

    // Only the text up to the first comma or parenthesis decides the kind of loop. In `a in Hero,
    // n in 1..3` the source is `Hero`, so the dots of the second loop do not make the first a
    // range. A parenthesis means a call, which can only begin a range.
    const std::string_view source = parser.rest().substr(0, parser.rest().find_first_of(",("));
    const bool isRange =
        source.find("..") != std::string_view::npos || parser.rest().substr(source.size()).starts_with('(');
    if (!isRange) {
      const std::string sheet = parser.name();
      return [this, name, sheet, body = readBody()](const Locals& scope) {
        // The sheet is looked up when the loop runs, and is expanded then if it has not been read
        // yet.
        for (const Record& record : m_workbook.rows(sheet)) body(scope.with(name, &record));
      };
    }
    const Expression first = parser.expression();
    parser.expect("..");
    const Expression last = parser.expression();
    return [name, first, last, body = readBody()](const Locals& scope) {
      // Both bounds are worked out once, before the first turn, and the last one is included: 1..3
      // gives 1, 2 and 3, and 3..1 gives no turn.
      for (double n = toNumber(first(scope)), end = toNumber(last(scope)); n <= end; ++n)
        body(scope.with(name, n));
    };
  }

  Step condition(LineParser& parser, const OutlineLine& line) {
    const Expression test = parser.expression();
    parser.expectEnd();
    return [test, body = block(line.children)](const Locals& scope) {
      if (toNumber(test(scope)) != 0) body(scope);
    };
  }

  Step binding(LineParser& parser, std::span<const OutlineLine> following) {
    const std::string name = parser.name();
    parser.expect("=");
    const Expression value = parser.expression();
    parser.expectEnd();
    return
        [name, value, body = block(following)](const Locals& scope) { body(scope.with(name, value(scope))); };
  }

  Assignments writtenRow(const std::string& text) const {
    const std::vector<std::string> cells = splitCells(text);
    // A line yields at least one cell, so a written-out row before any `columns` line fails here
    // too.
    if (cells.size() != m_columns.size())
      throw ExpressionError(fmt::format("{} cells under {} columns", cells.size(), m_columns.size()));
    Assignments assignments;
    for (std::size_t i = 0; i < cells.size(); ++i)
      assignments.emplace_back(m_columns[i], [value = literal(cells[i])](const Locals&) { return value; });
    return assignments;
  }

  Step row(Assignments assignments, const Where& where) {
    // The row's own values come first, and the first value of a column counts.
    assignments.insert(assignments.end(), m_shared.begin(), m_shared.end());
    return [this, assignments = std::move(assignments), where](const Locals& outer) {
      // The number this row will have in its sheet, counted from 1. It runs on across sections,
      // since they append to the same rows.
      const Locals scope = outer.with("position", static_cast<double>(m_rows.size() + 1));
      Record record{{}, where};
      // A later value for a column that is already filled is not even evaluated, so a row can
      // override a shared value that would fail for it.
      for (const auto& [column, value] : assignments)
        if (!record.cells.contains(column)) record.cells.emplace(column, value(scope));
      m_rows.push_back(std::move(record));
    };
  }

  Workbook& m_workbook;
  Records& m_rows;
  std::vector<std::string> m_columns;
  Assignments m_shared;
};

}  // namespace

void expandSection(const OutlineLine& heading, Workbook& workbook, Records& rows) {
  SectionCompiler compiler(workbook, rows);
  compiler.block(heading.children)(Locals{workbook});
}

}  // namespace dusk::bake
