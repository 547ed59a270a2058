#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

// One line of a rig source, as words, with the lines that are indented under it.
struct Statement {
  // A comment starts with "# ".
  static std::vector<Statement> parseFile(const std::string& file, const std::string& text);

  [[noreturn]] void fail(const std::string& reason) const;
  // These fail when the word is absent or not a number.
  const std::string& word(size_t index) const;
  float number(size_t index) const;
  float positive(size_t index) const;
  // A path written relative to the statement's file, as a path in the content folder.
  std::string path(size_t index) const;

  // Each of these removes what it finds from the words.
  bool takeFlag(const std::string& flag);
  std::optional<std::string> takeOption(const std::string& name);
  std::vector<std::string> takeBases();  // Whatever follows a lone ":".
  void expectWords(size_t most) const;

  // The words after the first, each of the form "a=b".
  std::map<std::string, std::string> pairs() const;

  Where where;
  std::vector<std::string> words;
  std::vector<Statement> body;
};

std::vector<std::string> splitList(const std::string& commaSeparated);

}  // namespace dusk::bake
