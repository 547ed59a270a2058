#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace dusk {

class Hero;
class RadialProgress;
class Widget;

// The button that calls the vehicle, and the clock of the ride: its rings fill while the hero mounts and
// drain while he rides, and then the cooldown runs.
class VehicleButton final : public Node {
 public:
  struct Ride {
    Seconds time;
    Seconds cd;
    std::function<void(Hero&)> mount;
    std::function<void()> dismount;
  };

  explicit VehicleButton(Ride ride);

  // Takes its place at the screen's left edge.
  void dock();
  // Cuts the ride short.
  void runZaijuCdOnDead();

 private:
  void preZaijuUseCd();
  void runZaijuUseCd();
  void runZaijuCd();

  Ride m_ride;
  // From back to front.
  Node& m_background;
  RadialProgress& m_trailingRing;  // its end is that of the ride
  RadialProgress& m_leadingRing;
  Widget& m_button;
  RadialProgress& m_cooldown;
};

}  // namespace dusk
