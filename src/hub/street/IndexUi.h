#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "hub/street/NamePlates.h"
#include "player/items/Vocabulary.h"

namespace dusk {

class IndexScene;
class StreetNpc;
class Walker;
struct HubWalker;

// The hub's street: a wide background that scrolls with the player's hero, five NPCs, passers-by, and the
// portal to the stages at its right end. The node itself is what scrolls; its coordinates are street units.
class IndexUi : public Node {
 public:
  // With `moveHero` the hero starts at the task NPC, and not where it last walked to.
  IndexUi(IndexScene& hub, bool moveHero);
  // Forgets where the hero last walked to.
  static void resetBgSize();

  // Walks the hero to a street x, or puts it there at once.
  void moveToPos(float x, bool atOnce = false);
  void moveToNPCPos(DataHelper::NPC_NOTIC npc);
  // Walks the hero into the portal.
  void showGoBattle();
  void stopHeroAction();
  // Puts the hero back in front of the portal, as stage select closes.
  void PointsBackMove();
  void updateHeroLv();
  // Dresses the hero anew.
  void rebuildHero();

  // Null for the first frame of a new street.
  Walker* hero() const { return m_hero.get(); }
  bool isHeroWalking() const;
  // It is there, and neither walks nor is passing through the portal.
  bool isHeroAtRest() const;
  // Whether the hero's lower left corner is in the portal's box.
  bool isHeroAtPortal() const;
  // By key: "task", "arsenal", "training", "pvp" or "army".
  StreetNpc& npc(std::string_view key) const;
  // The part of an NPC in which a tap opens it, in the scene's coordinates.
  Rect npcTapRect(DataHelper::NPC_NOTIC npc) const;

 protected:
  void onFrame(Seconds) override;

 private:
  void addBackground();
  void addPortal();
  void addNpcs();
  void addWalker(const HubWalker& record, bool moveHero);
  void placeHero(bool moveHero);
  void NpcMove(Walker& walker) const;
  // Where the walkers other than this one stand or are bound for.
  std::vector<Stand> standsBesides(const Walker& walker) const;
  void showNextBubble();
  // Lifts names where walkers crowd, so that each can be read.
  void arrangePlates();
  std::vector<Rect> buttonColumns() const;

  // The hero's walks and the portal (IndexUiWalk.cpp).
  void listenForTaps();
  void tap(Vec2 screenPoint);
  bool TouchButton(Vec2 point);
  bool updateBtStatus();
  void showHero(bool visible);
  void GoBattleFontAction(int image);
  void endGoBattle();
  Vec2 getScaleSize(Vec2 backgroundPoint) const { return backgroundPoint * m_bgScale; }
  float width() const { return contentSize().width; }

  IndexScene& m_hub;
  float m_bgScale = 1;
  Handle<Node> m_portal;
  Handle<Walker> m_hero;
  std::vector<Handle<StreetNpc>> m_npcs;  // in the order in which they speak
  int m_bubbleTicks = 0;
  ActionId m_scroll{};
  ActionId m_captionWave{};
  bool m_autoMove = false;
  bool m_isCopy = false;  // the portal has just fired, and is locked
};

}  // namespace dusk
