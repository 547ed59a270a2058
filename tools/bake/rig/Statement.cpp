/*
 * Splits a source into a tree of statements by indentation, and gives the readers checked access
 * to their words. Flags, options and bases are meant to be taken out first, which closes the gap
 * they leave, so that the remaining words can be read by position. Errors go through fail(), which
 * throws with the statement's file and line.
 */
#include "bake/rig/Statement.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "bake/rig/Curve.h"

namespace dusk::bake {

std::vector<Statement> Statement::parseFile(const std::string& file, const std::string& text) {
  Statement top;
  // The chain of statements that can still get indented lines. The indent of -1 keeps `top` at the
  // bottom, as no line has one that low.
  std::vector<std::pair<int, Statement*>> open{{-1, &top}};
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    Statement statement{{file, ++number}, {}, {}};
    std::istringstream stream(line);
    // Only a "#" standing alone begins a comment, so a word such as "#a1b2c3" is kept.
    for (std::string word; stream >> word && word != "#";) statement.words.push_back(word);
    if (statement.words.empty()) continue;

    // Lines indented by 0, 2, 4 and 2 make the fourth a sibling of the second. Statements as deep
    // or deeper are closed before the new one is added, because a growing body may move its
    // entries and leave pointers to them dangling.
    const int indent = static_cast<int>(line.find_first_not_of(' '));
    while (open.back().first >= indent) open.pop_back();
    open.emplace_back(indent, &open.back().second->body.emplace_back(std::move(statement)));
  }
  return std::move(top.body);
}

void Statement::fail(const std::string& reason) const { throw SourceError(where, reason); }

const std::string& Statement::word(size_t index) const {
  if (index >= words.size()) fail("'" + words[0] + "' needs more words");
  return words[index];
}

float Statement::number(size_t index) const {
  try {
    return parseNumber(word(index));
  } catch (const std::invalid_argument& error) {
    fail(error.what());
  }
}

float Statement::positive(size_t index) const {
  if (number(index) <= 0) fail("'" + words[index] + "' must be above 0");
  return number(index);
}

std::string Statement::path(size_t index) const {
  // In "rigs/a/b.rig", the word "../art/x.svg" becomes "rigs/art/x.svg".
  return (std::filesystem::path(where.file).parent_path() / word(index)).lexically_normal().generic_string();
}

bool Statement::takeFlag(const std::string& flag) {
  // The search begins after the keyword and the name, so a slot may itself be called "glow". A
  // one-word statement simply has nothing to search.
  const auto found = std::find(words.begin() + std::min<size_t>(2, words.size()), words.end(), flag);
  if (found == words.end()) return false;
  words.erase(found);
  return true;
}

std::optional<std::string> Statement::takeOption(const std::string& name) {
  const auto found =
      std::ranges::find_if(words, [&](const auto& word) { return word.starts_with(name + "="); });
  if (found == words.end()) return std::nullopt;
  // "like=" yields an empty value, which differs from a missing option.
  std::string value = found->substr(name.size() + 1);
  words.erase(found);
  return value;
}

std::vector<std::string> Statement::takeBases() {
  // The colon must be a word of its own. "figure a : b c" returns b and c and leaves "figure a".
  const auto colon = std::ranges::find(words, ":");
  if (colon == words.end()) return {};
  std::vector<std::string> bases(colon + 1, words.end());
  words.erase(colon, words.end());
  return bases;
}

void Statement::expectWords(size_t most) const {
  // The keyword counts too. This is only an upper limit; too few words are noticed by word().
  if (words.size() > most) fail("unexpected '" + words[most] + "'");
}

std::map<std::string, std::string> Statement::pairs() const {
  std::map<std::string, std::string> result;
  for (size_t i = 1; i < words.size(); ++i) {
    // Split at the first sign, so "a=b=c" maps "a" to "b=c".
    const size_t sign = words[i].find('=');
    if (sign == std::string::npos) fail("'" + words[i] + "' is not of the form old=new");
    result[words[i].substr(0, sign)] = words[i].substr(sign + 1);
  }
  return result;
}

std::vector<std::string> splitList(const std::string& commaSeparated) {
  std::vector<std::string> items;
  std::istringstream stream(commaSeparated);
  // "a,,b" gives an empty item in the middle, but a comma at the end adds none.
  for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
  return items;
}

}  // namespace dusk::bake
