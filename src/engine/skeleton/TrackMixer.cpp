/*
 * Runs each track's clock and mixes the tracks into one pose. A track has a current animation, one
 * that is fading out and a queue. Starting, clearing or running out passes through finish, which
 * notes the ending for takeEndings. Animations are held by address, so the skeleton data must
 * outlive the mixer's use of them.
 */
#include "engine/skeleton/TrackMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/skeleton/Pose.h"

namespace dusk {
namespace {

// How long a finished animation takes to hand its bones back to the lower tracks.
constexpr float kReleaseSeconds = 0.1f;
// Sums of frame times fall a hair short of a duration.
constexpr float kSlack = 1e-4f;

}  // namespace

void TrackMixer::set(int track, const Animation& animation, bool loop) {
  m_tracks.at(track).waiting.clear();
  start(track, {&animation, loop});
}

void TrackMixer::queue(int track, const Animation& animation, bool loop) {
  if (playing(track)) {
    m_tracks[track].waiting.push_back({&animation, loop});
  } else {
    start(track, {&animation, loop});
  }
}

void TrackMixer::clear(int track) {
  finish(track);
  m_tracks[track] = {};
}

void TrackMixer::setMix(const Animation& from, const Animation& to, float seconds) {
  // The order of the pair counts: a mix from one to the other does not serve the way back.
  m_mixes[{&from, &to}] = seconds;
}

const TrackMixer::Animation* TrackMixer::playing(int track) const {
  const Entry& entry = m_tracks.at(track).current;
  return entry.ended ? nullptr : entry.animation;
}

void TrackMixer::start(int index, Entry entry) {
  finish(index);
  Track& track = m_tracks[index];
  // Looked up while the outgoing animation is still current. Without a mix the fade length is 0
  // and the change is a cut.
  const auto mix = m_mixes.find({track.current.animation, entry.animation});
  track.fadeLeft = track.fadeLength = mix == m_mixes.end() ? 0 : mix->second;
  track.fading = std::exchange(track.current, entry);
}

void TrackMixer::finish(int track) {
  // An animation that has already ended is no longer playing, so it is not noted twice.
  if (const Animation* animation = playing(track)) m_endings.push_back({track, animation});
  m_tracks[track].current.ended = true;
}

void TrackMixer::advance(float seconds) {
  for (int track = 0; track < kTrackCount; ++track) advance(track, seconds);
}

void TrackMixer::advance(int index, float seconds) {
  Track& track = m_tracks[index];
  track.fadeLeft = std::max(0.f, track.fadeLeft - seconds);
  track.fading.time += seconds;
  if (!playing(index)) return;

  Entry& entry = track.current;
  entry.time += seconds;
  const float overrun = entry.time - entry.animation->duration;
  if (overrun < -kSlack) return;

  if (!track.waiting.empty()) {
    // Copied first, since start overwrites the current entry. The overrun carries over: 0.03
    // seconds past the end, the next begins at 0.03.
    Entry next = track.waiting.front();
    track.waiting.pop_front();
    next.time = std::max(0.f, overrun);
    start(index, next);
  } else if (entry.loop) {
    entry.time = std::max(0.f, overrun);
  } else {
    finish(index);
    // The ended entry stays current, so apply goes on showing its last pose.
    if (index == 0 || entry.animation->holds) return;
    // With nothing current, the fade leads back to the pose of the lower tracks.
    track.fading = std::exchange(entry, {});
    track.fadeLeft = track.fadeLength = kReleaseSeconds;
  }
}

std::vector<TrackMixer::Ending> TrackMixer::takeEndings() { return std::exchange(m_endings, {}); }

void TrackMixer::Entry::apply(Pose& pose) const {
  if (!animation) return;
  // A looping animation that is fading out runs on without being wrapped in advance, so its time
  // is wrapped here.
  pose.apply(*animation, loop && animation->duration > 0 ? std::fmod(time, animation->duration) : time);
}

void TrackMixer::apply(Pose& pose) const {
  for (const Track& track : m_tracks) {
    if (track.fadeLeft <= 0) {
      track.current.apply(pose);
      continue;
    }
    // Both sides start from the lower tracks' pose. With 0.075 of 0.1 seconds left, the new side
    // weighs 0.25.
    Pose target = pose;
    track.current.apply(target);
    track.fading.apply(pose);
    pose.blendTo(target, 1 - track.fadeLeft / track.fadeLength);
  }
}

}  // namespace dusk
