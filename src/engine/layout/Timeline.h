#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace dusk {

class Node;
struct LayoutSpec;
struct Track;

enum class Play { Once, Loop };

// The keyframed motion of a layout's nodes, at 60 frames a second. Its layout advances it.
class Timeline {
 public:
  explicit Timeline(const LayoutSpec& spec) : m_spec(spec) {}

  // The whole of it, from frame 0.
  void play(Play mode = Play::Once);
  void play(int firstFrame, int lastFrame, Play mode);
  // 1 is the usual pace.
  void setSpeed(double speed) { m_speed = speed; }
  void stop() { m_playing = false; }
  void showFrame(double frame) const;
  // Called as playing passes each event's frame. The callback may remove the layout.
  void onFrameEvent(std::function<void(const std::string& name)> callback) {
    m_onEvent = std::move(callback);
  }

  // Keys of x and y are offsets from where the node stands now.
  void bind(Node& node, const Track& track);
  void advance(Seconds time);

 private:
  struct Binding {
    Handle<Node> node;
    const Track* track;
    Vec2 home;
  };

  const LayoutSpec& m_spec;
  std::vector<Binding> m_bindings;
  std::function<void(const std::string&)> m_onEvent;
  double m_frame = 0;
  double m_speed = 1;
  int m_nextEventFrame = 0;
  int m_first = 0;
  int m_last = 0;
  Play m_mode = Play::Once;
  bool m_playing = false;
};

}  // namespace dusk
