/*
 * Turns animation and stance statements into the channels of a Figure. readAnimation() expands
 * codes and hands each resulting statement to readOne(), which first mixes in the layers of the
 * bases and then lets the body's lines replace whole channels. The finished animation goes into
 * the figure last, so a base has to be read before what names it. Faults in the text of a curve
 * come up as std::invalid_argument and are given their line in readBody().
 */
#include "bake/rig/AnimationParser.h"

#include <algorithm>

namespace dusk::bake {
namespace {

using Channel = Figure::Channel;

std::vector<Channel> channelsNamed(const std::string& name, const Statement& line) {
  static const std::map<std::string, std::vector<Channel>> kChannels{
      {"x", {Channel::X}},          {"y", {Channel::Y}},
      {"rot", {Channel::Rotation}}, {"sx", {Channel::ScaleX}},
      {"sy", {Channel::ScaleY}},    {"scale", {Channel::ScaleX, Channel::ScaleY}},
      {"alpha", {Channel::Alpha}},  {"show", {Channel::Attachment}}};
  const auto found = kChannels.find(name);
  if (found == kChannels.end()) line.fail("unknown channel '" + name + "'");
  return found->second;
}

void checkTarget(const Figure& figure, const std::string& target, Channel channel, const Statement& line) {
  const bool ofSlot = channel == Channel::Alpha || channel == Channel::Attachment;
  if ((ofSlot ? figure.findSlot(target) : figure.findBone(target)) < 0)
    line.fail(std::string(ofSlot ? "no slot" : "no bone") + " is named '" + target + "'");
}

// "TARGET[,TARGET] CHANNEL KEYS [| CHANNEL KEYS]...": each replaces what the bases gave that channel.
void readChannels(const Figure& figure, const Statement& line, float duration, Figure::Channels& channels) {
  line.word(1);
  // "arm rot 0 10 | x 0 4" takes two rounds: `first` at "rot" with the keys 0 and 10, then at "x"
  // with the keys 0 and 4.
  for (auto first = line.words.begin() + 1; first != line.words.end();) {
    const auto last = std::find(first + 1, line.words.end(), "|");
    for (const Channel channel : channelsNamed(*first, line)) {
      const Curve curve = Curve::parse({first + 1, last}, duration, channel == Channel::Attachment);
      for (const std::string& target : splitList(line.words[0])) {
        checkTarget(figure, target, channel, line);
        channels[{target, channel}] = {{curve, 1, line.where}};
      }
    }
    first = last == line.words.end() ? last : last + 1;
  }
}

void readBody(const Figure& figure, const Statement& statement, float duration, Figure::Channels& channels) {
  for (const Statement& line : statement.body) {
    try {
      readChannels(figure, line, duration, channels);
    } catch (const std::invalid_argument& error) {
      line.fail(error.what());
    }
  }
}

void mixIn(const Figure::Animation& base, float gain, Figure::Channels& channels) {
  for (const auto& [target, layers] : base.channels) {
    // Each layer is copied, as its gain changes here: one that the base holds at 0.5 ends at 0.25
    // when the base is used at 0.5.
    for (Figure::Layer layer : layers) {
      layer.gain *= gain;
      channels[target].push_back(std::move(layer));
    }
  }
}

void readOne(Figure& figure, Statement statement) {
  Figure::Animation animation;
  const std::vector<std::string> bases = statement.takeBases();
  for (const std::string& word : bases) {
    const size_t star = word.find('*');
    // The new animation is not in the figure yet, so one that names itself as a base builds on the
    // earlier namesake that it will replace.
    const int index = figure.findAnimation(word.substr(0, star));
    if (index < 0) statement.fail("no animation is named '" + word.substr(0, star) + "'");
    const Figure::Animation& base = figure.animations[index];
    // Only the first base gives its duration and flags. Comparing addresses, not names, keeps a
    // base listed twice from wiping what has been mixed in.
    if (&word == &bases.front()) animation = {"", base.duration, true, base.additive, base.holds, {}};
    mixIn(base, star == std::string::npos ? 1 : parseNumber(word.substr(star + 1)), animation.channels);
  }
  animation.name = statement.word(1);
  animation.baked = statement.words[0] == "anim";
  animation.additive |= statement.takeFlag("add");
  animation.holds |= statement.takeFlag("hold");
  statement.expectWords(3);
  if (statement.words.size() == 3) animation.duration = statement.positive(2);
  readBody(figure, statement, animation.duration, animation.channels);

  // Replacing in place keeps the animation's index, and so the order in which animations are
  // compiled.
  const int existing = figure.findAnimation(animation.name);
  (existing < 0 ? figure.animations.emplace_back() : figure.animations[existing]) = std::move(animation);
}

}  // namespace

void readAnimation(Figure& figure, Statement& statement) {
  if (statement.word(1).find('$') == std::string::npos) return readOne(figure, statement);
  if (figure.codes.empty()) statement.fail("'$' needs a 'codes' line before it");
  for (const std::string& code : figure.codes) {
    // Each code starts from the untouched statement. Only the first '$' of a word is replaced, and
    // the lines of the body keep theirs.
    Statement expanded = statement;
    for (std::string& word : expanded.words)
      if (const size_t sign = word.find('$'); sign != std::string::npos) word.replace(sign, 1, code);
    readOne(figure, std::move(expanded));
  }
}

void readStance(Figure& figure, Statement& statement) {
  statement.expectWords(1);
  readBody(figure, statement, 1, figure.stance);
}

}  // namespace dusk::bake
