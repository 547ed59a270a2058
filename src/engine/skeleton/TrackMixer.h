#pragma once

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace dusk {

struct Pose;

// Keeps the time of the animations on a skeleton's tracks. A higher track covers a lower one in the
// channels it has keys for. An animation that ends keeps its last pose on track 0 and lets go elsewhere.
class TrackMixer {
 public:
  using Animation = SkeletonData::Animation;
  static constexpr int kTrackCount = 4;

  struct Ending {
    int track;
    const Animation* animation;
  };

  void set(int track, const Animation& animation, bool loop);
  void queue(int track, const Animation& animation, bool loop);
  void clear(int track);
  void setMix(const Animation& from, const Animation& to, float seconds);
  const Animation* playing(int track) const;

  void advance(float seconds);
  // The animations that finished or were replaced since the last call.
  std::vector<Ending> takeEndings();
  void apply(Pose& pose) const;

 private:
  struct Entry {
    const Animation* animation = nullptr;
    bool loop = false;
    float time = 0;
    bool ended = false;

    void apply(Pose& pose) const;
  };
  struct Track {
    Entry current;
    Entry fading;
    float fadeLeft = 0;
    float fadeLength = 0;
    std::deque<Entry> waiting;
  };

  void start(int track, Entry entry);
  void finish(int track);
  void advance(int track, float seconds);

  std::array<Track, kTrackCount> m_tracks;
  std::map<std::pair<const Animation*, const Animation*>, float> m_mixes;
  std::vector<Ending> m_endings;
};

}  // namespace dusk
