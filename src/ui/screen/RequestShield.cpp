/*
 * Puts the touch shield over a screen, takes it away, and hands it to the power-rise show.
 */
#include "ui/screen/RequestShield.h"

#include "core/overlay/ShieldLayer.h"
#include "ui/effects/PowerRise.h"

namespace dusk {
namespace {

constexpr int kShieldOrder = 500;

}  // namespace

void RequestShield::raise() {
  // Keeps at most one shield up when requests follow each other.
  remove();
  m_upgadeShieldLayer = &m_screen->addChild(make<ShieldLayer>(0), kShieldOrder);
  m_upgadeShieldLayer->setName("RequestShield");
  m_upgadeShieldLayer->onTap([this] { remove(); });
}

void RequestShield::remove() {
  if (m_upgadeShieldLayer) m_upgadeShieldLayer->removeFromParent();
}

void RequestShield::showRise(int oldPower, int newPower, NoRise noRise) {
  // A power that stays at 500 ends here with Remove, but goes on to the effect with WaitForTap.
  if (newPower <= oldPower && noRise == NoRise::Remove) return remove();
  ForgeHelper::createUpgradeEffect(oldPower, newPower, m_upgadeShieldLayer.get(), *m_board, *m_root);
}

}  // namespace dusk
