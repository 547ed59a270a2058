/*
 * Shows queued nodes on the scene's top node. A member goes from m_waiting straight to the screen
 * when ifNextCanShow is set. Otherwise it waits until a shown member's cleanup calls memberLeft,
 * which moves the first in line to m_pausing and starts a timer that shows it.
 */
#include "ui/dialog/NoticLayerWidgetMgr.h"

#include "core/Upcalls.h"
#include "core/config/Constant.h"
#include "core/global/DebugLog.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

constexpr Seconds kPause = 0.15;

}  // namespace

NoticLayerWidgetMgr& NoticLayerWidgetMgr::getInstance() { return gameContext().get<NoticLayerWidgetMgr>(); }

NoticLayerWidgetMgr::NoticLayerWidgetMgr() {
  upcalls().gameResetting.connect(*this, [this] { destoryInstance(); });
  // Members stay queued across the switch. A timer shows one member, so as many are started as are
  // pausing.
  upcalls().sceneSwitched.connect(*this, [this] {
    m_flags.ifNextCanShow = true;
    // The timers of a pause end with the old scene.
    for (std::size_t i = 0; i < m_pausing.size(); ++i) startPause();
  });
}

void NoticLayerWidgetMgr::addNoticLayerWidget(Owned<Node> member, std::function<void()> intro) {
  m_flags.ifNoticLayerWidgetOver = false;
  m_waiting.push_back({std::move(member), std::move(intro)});
  if (m_flags.ifNextCanShow) showFirstOf(m_waiting);
}

void NoticLayerWidgetMgr::destoryInstance() {
  // A timer that is still running then finds m_pausing empty and does nothing. A member already on
  // screen is left there.
  m_waiting.clear();
  m_pausing.clear();
  m_flags = {};
}

void NoticLayerWidgetMgr::setIfNewGuideShowNow(bool showing) {
  print("A tutorial step is on screen: {}", showing);
  m_flags.ifNewGuideShowNow = showing;
}

void NoticLayerWidgetMgr::showFirstOf(std::deque<Member>& members) {
  const auto top = Data::getInstance().maxOrderLayer;
  // Without a top node the members keep their places.
  if (members.empty() || !top) return;
  // Taken out of the deque, and the flag cleared, before the intro runs, so a member which that
  // intro adds has to wait.
  Member member = std::move(members.front());
  members.pop_front();
  m_flags.ifNextCanShow = false;
  member.node->on(NodeEvent::Cleanup, [queue = Handle(this)] {
    if (queue) queue->memberLeft();
  });
  top->addChild(std::move(member.node), Constant::clickLayer_LOrder::dialog);
  if (member.intro) member.intro();
}

void NoticLayerWidgetMgr::memberLeft() {
  m_flags.ifNextCanShow = true;
  if (m_waiting.empty()) {
    m_flags.ifNoticLayerWidgetOver = m_pausing.empty();
    return;
  }
  m_pausing.push_back(std::move(m_waiting.front()));
  m_waiting.pop_front();
  startPause();
}

void NoticLayerWidgetMgr::startPause() {
  const auto show = [queue = Handle(this)] {
    if (queue) queue->showFirstOf(queue->m_pausing);
  };
  performWithDelay(Data::getInstance().maxOrderLayer.get(), show, kPause);
}

}  // namespace dusk
