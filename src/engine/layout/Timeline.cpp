/*
 * Plays keyed values onto bound nodes. play sets the range and shows its first frame; each advance
 * moves the frame on, wraps or stops at the end, applies the tracks and then reports the events
 * passed, so a callback finds the nodes in their new state. Bindings point to their tracks, which
 * have to outlive them.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/layout/LayoutSpec.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

float valueAt(const Track& track, double frame) {
  // Keys must be sorted by frame, and bind keeps out empty tracks. Outside the keys the nearest
  // value holds; between keys at 10 and 20, frame 15 is halfway.
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Track::Key::frame);
  if (next == track.keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == track.keys.end() || track.property == Track::Property::Visible) return last->value;
  const auto progress = static_cast<float>((frame - last->frame) / (next->frame - last->frame));
  return std::lerp(last->value, next->value,
                   applyEase(next->eased ? Ease::SineInOut : Ease::Linear, progress));
}

void apply(Node& node, Track::Property property, float value, Vec2 home) {
  switch (property) {
    using enum Track::Property;
    case X: return node.setPositionX(home.x + value);
    case Y: return node.setPositionY(home.y + value);
    case Scale: return node.setScale(value);
    case ScaleX: return node.setScaleX(value);
    case ScaleY: return node.setScaleY(value);
    case Rotation: return node.setRotation(value);
    case Opacity: return node.setOpacity(static_cast<int>(value));
    case Visible: return node.setVisible(value != 0);
  }
}

}  // namespace

void Timeline::bind(Node& node, const Track& track) {
  if (!track.keys.empty()) m_bindings.push_back({&node, &track, node.position()});
}

void Timeline::play(Play mode) { play(0, m_spec.frames, mode); }

void Timeline::play(int firstFrame, int lastFrame, Play mode) {
  m_frame = m_nextEventFrame = m_first = firstFrame;
  m_last = lastFrame;
  m_mode = mode;
  m_playing = true;
  showFrame(m_frame);
}

void Timeline::showFrame(double frame) const {
  for (const auto& [node, track, home] : m_bindings)
    if (node) apply(*node, track->property, valueAt(*track, frame), home);
}

void Timeline::advance(Seconds time) {
  if (!m_playing) return;
  m_frame += m_speed * time / kFrameTime;
  const int reached = std::min(static_cast<int>(m_frame + kTimeSlack), m_last);
  // Keeps an event from being reported twice in one pass: after frames 5 to 7 the next call starts
  // at 8.
  const int from = std::exchange(m_nextEventFrame, reached + 1);
  if (reached == m_last && m_mode == Play::Loop && m_last > m_first) {
    // The overshoot carries over: in a loop from 0 to 60, frame 62.5 goes on at 2.5.
    m_frame = m_first + std::fmod(std::max(m_frame - m_last, 0.0), m_last - m_first);
    m_nextEventFrame = m_first;
  } else if (reached == m_last) {
    m_frame = m_last;
    m_playing = false;
  }
  showFrame(m_frame);

  for (const auto& event : m_spec.events) {
    if (event.frame < from || event.frame > reached) continue;
    // The copy keeps the function alive if the callback sets another one.
    if (const auto callback = m_onEvent) callback(event.name);
  }
}

}  // namespace dusk
