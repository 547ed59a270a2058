/*
 * Turns a .rig source into figures. Library walks the top statements, follows `use`, and stores
 * each definition as a flat list of lines, those of its bases first. For a wanted figure, readInto
 * then hands every line to the reader of its keyword, which changes the Figure in place. Because
 * the lines run in order, a later one can redefine, move or drop what an earlier one set up, and
 * can only refer to bones and slots that exist by then.
 */
#include "bake/rig/RigParser.h"

#include <algorithm>

#include "bake/pipeline/Job.h"
#include "bake/rig/AnimationParser.h"

namespace dusk::bake {
namespace {

int requireBone(const Figure& figure, const Statement& statement, size_t word) {
  const int bone = figure.findBone(statement.word(word));
  if (bone < 0) statement.fail("no bone is named '" + statement.word(word) + "'");
  return bone;
}

int requireSlot(const Figure& figure, const Statement& statement, const std::string& name) {
  const int slot = figure.findSlot(name);
  if (slot < 0) statement.fail("no slot is named '" + name + "'");
  return slot;
}

// "bone NAME PARENT X Y [as=BAKED] [turn=FACTOR]"
void readBone(Figure& figure, Statement& statement) {
  // Options are taken out first, so that they neither shift the numbered words nor count in
  // expectWords.
  const auto bakedName = statement.takeOption("as");
  const auto turn = statement.takeOption("turn");
  statement.expectWords(5);
  const Figure::Bone bone{statement.word(1), bakedName.value_or(statement.word(1)),
                          requireBone(figure, statement, 2), Vec2{statement.number(3), statement.number(4)},
                          turn ? parseNumber(*turn) : 1};
  const int existing = figure.findBone(bone.name);
  // Redefining a bone keeps its index, which slots, limbs and child bones refer to. Every parent
  // must have a lower index than its child, as readJoints relies on it.
  if (existing >= 0 && bone.parent >= existing) statement.fail("a bone must come after its parent");
  (existing < 0 ? figure.bones.emplace_back() : figure.bones[existing]) = bone;
}

// "joints BONE X Y ...": moves bones, and with each the bones that hang on it.
void readJoints(Figure& figure, Statement& statement) {
  for (size_t i = 1; i < statement.words.size(); i += 3) {
    const int moved = requireBone(figure, statement, i);
    // Positions are in the figure's space, not relative to the parent, so the bones below need the
    // same shift. In a line that moves an arm and then its hand, the hand still ends exactly where
    // its own numbers say.
    const Vec2 shift = Vec2{statement.number(i + 1), statement.number(i + 2)} - figure.bones[moved].position;
    for (int bone = moved; bone < std::ssize(figure.bones); ++bone) {
      // Climbs until the index is no longer above `moved`. With 2 moved, bone 5 on 3 on 2 arrives
      // at 2 and shifts along; bone 4 on 1 arrives at 1 and stays.
      int above = bone;
      while (above > moved) above = figure.bones[above].parent;
      if (above == moved) figure.bones[bone].position += shift;
    }
  }
}

// "limb TIP ANCHOR BEND", or "limb TIP free"
void readLimb(Figure& figure, Statement& statement) {
  const int tip = requireBone(figure, statement, 1);
  // The old limb goes first, so `free` undoes one that a base has set up, and does nothing if
  // there is none.
  figure.limbs.erase(tip);
  if (statement.takeFlag("free")) return;
  const int lower = figure.bones[tip].parent;
  // Neither of the two bones above the tip may be bone 0. The first test also keeps a parent of -1
  // from being used as an index.
  if (lower <= 0 || figure.bones[lower].parent <= 0) statement.fail("a limb needs two bones above its tip");
  // Only the sign of BEND counts; 0 bends like a positive number.
  figure.limbs[tip] = {requireBone(figure, statement, 2), statement.number(3) < 0 ? -1.f : 1.f};
}

// "slot NAME BONE [PICTURE,...] [optional] [hidden] [glow] [like=SLOT] [skin=NAME] [behind=SLOT]"
void readSlot(Figure& figure, Statement& statement) {
  Figure::Slot slot;
  slot.optional = statement.takeFlag("optional");
  slot.hidden = statement.takeFlag("hidden");
  slot.glow = statement.takeFlag("glow");
  slot.like = statement.takeOption("like").value_or("");
  slot.skin = statement.takeOption("skin").value_or("");
  const auto behind = statement.takeOption("behind");
  statement.expectWords(4);
  slot.name = statement.word(1);
  slot.bone = requireBone(figure, statement, 2);
  // Without a list the slot shows the picture of its own name: "slot hat head" shows "hat" on the
  // bone "head".
  slot.pictures = splitList(statement.words.size() == 4 ? statement.words[3] : slot.name);
  slot.where = statement.where;

  // A slot that is defined again is replaced whole but keeps its place in the drawing order,
  // unless `behind` gives another. That slot is looked up after the erasure, which may have moved
  // it. Inserting in front of it means being painted earlier, thus beneath it. A new slot without
  // `behind` goes on top.
  int place = figure.findSlot(slot.name);
  if (place >= 0) figure.slots.erase(figure.slots.begin() + place);
  if (behind) place = requireSlot(figure, statement, *behind);
  figure.slots.insert(place < 0 ? figure.slots.end() : figure.slots.begin() + place, std::move(slot));
}

// "drop NAME ...": slots go, and animations are no longer baked.
void readDrop(Figure& figure, Statement& statement) {
  for (const std::string& name : std::span(statement.words).subspan(1)) {
    // The name of an animation wins over that of a slot. The animation stays in the list and only
    // loses its mark, so the indexes of the others hold.
    if (const int animation = figure.findAnimation(name); animation >= 0) {
      figure.animations[animation].baked = false;
    } else {
      figure.slots.erase(figure.slots.begin() + requireSlot(figure, statement, name));
    }
  }
}

// "box PICTURE,... X Y WIDTH HEIGHT": every picture listed gets the same box, in place of any
// earlier one.
void readBox(Figure& figure, Statement& statement) {
  for (const std::string& picture : splitList(statement.word(1)))
    figure.boxes[picture] = {statement.number(2), statement.number(3), statement.positive(4),
                             statement.positive(5)};
}

// "body WIDTH HEIGHT WIDTH HEIGHT": first the body, then the head that sits on top of it.
void readBody(Figure& figure, Statement& statement) {
  figure.hitBoxes = {statement.number(1), statement.number(2), statement.number(3), statement.number(4)};
}

// Files are added to those of the bases, so that a figure's own art lies over theirs. Each path is
// resolved from the file in which its line stands, even when another file builds on it.
void readArt(Figure& figure, Statement& statement) {
  for (size_t i = 1; i < statement.words.size(); ++i) figure.art.push_back(statement.path(i));
}

void readImages(Figure& figure, Statement& statement) {
  figure.folders.push_back({statement.word(1), splitList(statement.word(2)), statement.where});
}

// "portrait FILE X Y RADIUS"
void readPortrait(Figure& figure, Statement& statement) {
  statement.expectWords(5);
  figure.portrait = {statement.word(1), {statement.number(2), statement.number(3)}, statement.positive(4)};
}

// A later pair wins, and keys that are not mentioned keep their value.
void overlay(std::map<std::string, std::string>& map, const Statement& statement) {
  for (const auto& [from, to] : statement.pairs()) map[from] = to;
}

void readInto(Figure& figure, Statement& statement) {
  static const std::map<std::string, void (*)(Figure&, Statement&)> kReaders{
      {"bone", readBone},
      {"joints", readJoints},
      {"limb", readLimb},
      {"slot", readSlot},
      {"drop", readDrop},
      {"stance", readStance},
      {"anim", readAnimation},
      {"clip", readAnimation},
      {"box", readBox},
      {"body", readBody},
      {"art", readArt},
      {"images", readImages},
      {"portrait", readPortrait},
      {"codes", [](Figure& f, Statement& s) { f.codes.assign(s.words.begin() + 1, s.words.end()); }},
      {"omit", [](Figure& f, Statement& s) { f.omitted.insert(s.words.begin() + 1, s.words.end()); }},
      {"colors", [](Figure& f, Statement& s) { overlay(f.colors, s); }},
      {"rename", [](Figure& f, Statement& s) { overlay(f.renamed, s); }},
      {"size", [](Figure& f, Statement& s) { f.size = s.positive(1); }},
      {"loaded", [](Figure& f, Statement& s) { f.loadScale = s.positive(1); }},
      {"density", [](Figure& f, Statement& s) { f.density = s.positive(1); }},
      {"out", [](Figure& f, Statement& s) { f.out = s.word(1); }},
      {"dressed", [](Figure& f, Statement&) { f.dressed = true; }}};

  const std::string keyword = statement.words[0];
  const auto reader = kReaders.find(keyword);
  if (reader == kReaders.end()) statement.fail("unknown statement '" + keyword + "'");
  // Only these three keywords take indented lines of their own. The complaint names the first
  // indented line, not its owner.
  if (!statement.body.empty() && keyword != "anim" && keyword != "clip" && keyword != "stance")
    statement.body[0].fail("this line is indented too far");
  // A malformed number in an option, as in "turn=x", is thrown without a place; this adds the
  // line.
  try {
    reader->second(figure, statement);
  } catch (const std::invalid_argument& error) {
    statement.fail(error.what());
  }
}

// Reads a source and those that it uses, each once. A definition is kept as its statements, so that a figure
// can be built on several: their lines are simply read one after the other.
class Library {
 public:
  explicit Library(Job& job) : m_job(job) {}

  std::vector<Figure> read(const std::string& source, bool wanted) {
    std::vector<Figure> figures;
    // The source is marked before it is parsed, so two files that use each other do not recurse
    // without end: the second visit returns nothing.
    if (!m_read.insert(source).second) return figures;
    for (Statement& statement : Statement::parseFile(source, m_job.read(source))) {
      const std::string keyword = statement.words[0];
      if (keyword == "use") {
        if (!m_job.exists(statement.path(1))) statement.fail("there is no " + statement.path(1));
        // The result is dropped, but the definitions stay in m_definitions for the lines after
        // this one.
        read(statement.path(1), false);
      } else if (keyword == "rig" || keyword == "figure") {
        Figure figure = define(statement, wanted);
        if (wanted && keyword == "figure") figures.push_back(std::move(figure));
      } else {
        statement.fail("expected 'use', 'rig' or 'figure'");
      }
    }
    return figures;
  }

 private:
  Figure define(Statement& header, bool build) {
    std::vector<Statement> lines;
    for (const std::string& base : header.takeBases()) {
      if (!m_definitions.contains(base)) header.fail("no rig or figure is named '" + base + "'");
      // What a base writes, and whether it is dressed, is not inherited. Otherwise a figure built
      // on another would write to the same files.
      std::ranges::copy_if(m_definitions[base], std::back_inserter(lines), [](const Statement& line) {
        return line.words[0] != "out" && line.words[0] != "images" && line.words[0] != "portrait" &&
               line.words[0] != "dressed";
      });
    }
    header.expectWords(2);
    // "figure a : b c" yields the lines of b, then of c, then its own, so c overrides b and a
    // overrides both. As stored lists already contain their bases, one level of lookup is enough.
    lines.insert(lines.end(), header.body.begin(), header.body.end());
    // Rigs and figures share one set of names, across all the files used. The map gets a copy,
    // because the readers take flags and options out of the lines that they are given.
    if (!m_definitions.emplace(header.word(1), lines).second) header.fail("this name is taken");

    Figure figure;
    figure.name = header.word(1);
    figure.where = header.where;
    // A rig's lines are not interpreted here, so a mistake in one shows up only when a wanted
    // figure builds on it.
    if (build && header.words[0] == "figure") {
      for (Statement& line : lines) readInto(figure, line);
      if (figure.out.empty() && figure.folders.empty()) header.fail("a figure needs 'out' or 'images'");
    }
    return figure;
  }

  Job& m_job;
  std::set<std::string> m_read;
  std::map<std::string, std::vector<Statement>> m_definitions;
};

}  // namespace

std::vector<Figure> readFigures(Job& job, const std::string& source) {
  return Library(job).read(source, true);
}

}  // namespace dusk::bake
