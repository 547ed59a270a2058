/*
 * Maps sound and music ids to file paths. An id, less one, is the index into a table, so the order
 * of the tables must match the enums. How an effect varies with distance decides whether a lookup
 * yields the plain name, a numbered one or nothing.
 */
#include "core/audio/MusicConfig.h"

#include <fmt/format.h>

namespace dusk::MusicConfig {
namespace {

enum class Variants {
  None,
  Numbered,  // "x2.mp3" for the middle distance and "x3.mp3" for the far one
  SameFile,
};

// The name is a path below "sound/" without its ".mp3".
struct Effect {
  const char* name;
  Variants variants = Variants::None;
};

// In the order of SoundId.
constexpr std::array<Effect, 30> kEffects{{
    {"sound_zdbq", Variants::Numbered},
    {"sound_jjq", Variants::Numbered},
    {"sound_sdq", Variants::Numbered},
    {"sound_hjt", Variants::Numbered},
    {"sound_sq", Variants::Numbered},
    {"sound_zdbq"},
    {"sound_boss"},
    {"sound_fanpai"},
    {"click"},
    {"close"},
    {"empty"},
    {"get_prop"},
    {"monster_dead", Variants::Numbered},
    {"rocket_blast", Variants::Numbered},
    {"skill_recovery"},
    {"sound_toudan"},
    {"sound_bomb"},
    {"attack/attack_dao", Variants::Numbered},
    {"attack/attack_ren", Variants::Numbered},
    {"attack/attack_ren_hit", Variants::Numbered},
    {"attack/attack_chuanren", Variants::Numbered},
    {"skill/wind", Variants::SameFile},
    {"skill/jgz_dlzs"},
    {"skill/psdd", Variants::Numbered},
    {"skill/ss_fj", Variants::SameFile},
    {"skill/fire"},
    {"victory"},
    {"common_skill", Variants::Numbered},
    {"sound_hjt_baozha", Variants::Numbered},
    {"huanzidan"},
}};

constexpr std::array kMusic{"sound/bg_login.mp3", "sound/bg_index.mp3", "sound/bg_battle.mp3"};

}  // namespace

std::optional<std::string> Sound(SoundId id, Range range) {
  // Id 0 wraps round to the largest size_t, so the one comparison below rejects it along with ids
  // above 30.
  const size_t index = static_cast<size_t>(id) - 1;
  if (index >= kEffects.size()) return std::nullopt;
  const Effect& effect = kEffects[index];
  if (range == Range::Near || effect.variants == Variants::SameFile) {
    return fmt::format("sound/{}.mp3", effect.name);
  }
  if (effect.variants == Variants::None) return std::nullopt;
  // Sniper at middle distance gives "sound/sound_jjq2.mp3", and at far "sound/sound_jjq3.mp3".
  return fmt::format("sound/{}{}.mp3", effect.name, range == Range::Middle ? 2 : 3);
}

std::vector<std::string> allSounds() {
  std::vector<std::string> files;
  for (size_t id = 1; id <= kEffects.size(); ++id) {
    for (const Range range : {Range::Near, Range::Middle, Range::Far}) {
      // Click adds one path, since it has no distant recordings; Wind adds the same path three
      // times.
      if (auto file = Sound(static_cast<SoundId>(id), range)) files.push_back(std::move(*file));
    }
  }
  return files;
}

// Throws std::out_of_range for an id outside 1 to 3.
const char* Music(MusicId id) { return kMusic.at(static_cast<size_t>(id) - 1); }

}  // namespace dusk::MusicConfig
