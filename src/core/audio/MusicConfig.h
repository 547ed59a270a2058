#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

// Ids 1 to 6 are the shots of the gun kinds with those numbers.
enum class SoundId {
  Rifle = 1,
  Sniper = 2,
  Shotgun = 3,
  Rocket = 4,
  Pistol = 5,
  Gatling = 6,
  BossComing = 7,
  CardFlip = 8,
  Click = 9,
  Close = 10,
  EmptyMagazine = 11,
  Pickup = 12,
  MonsterDeath = 13,
  Blast = 14,
  Recovery = 15,
  MissileLaunch = 16,
  MissileBomb = 17,
  Blade = 18,
  Throw = 19,
  ThrowHit = 20,
  Pierce = 21,
  Wind = 22,
  Overdrive = 23,
  ScatterMissile = 24,
  Curse = 25,
  Fire = 26,
  Victory = 27,
  Skill = 28,
  RocketBlast = 29,
  Reload = 30,
};

enum class MusicId { Login = 1, Hub = 2, Battle = 3 };

// The files of every sound in the game.
namespace MusicConfig {

// Some effects were recorded at three distances.
enum class Range { Near, Middle, Far };

// Nothing for an unknown id, or for a distance that the effect lacks.
std::optional<std::string> Sound(SoundId id, Range range = Range::Near);
// One for each id and distance, so a file that several share comes more than once.
std::vector<std::string> allSounds();

const char* Music(MusicId id);

// The voices of the first tutorial.
inline constexpr std::array NewGuideMusic{"sound/newGuide/0.mp3", "sound/newGuide/1.mp3",
                                          "sound/newGuide/2.mp3", "sound/newGuide/3.mp3"};

}  // namespace MusicConfig
}  // namespace dusk
