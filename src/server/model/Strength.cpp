/*
 * Computes a player's combat power from the stored pack and heroes. Each call of strengthOf builds
 * an Armoury, which rebuilds the goods, then puts them on the heroes that wear them, then makes a
 * loadout for each hero. The CalMilPower formulas read those loadouts: first the lead hero's, then
 * one holder's for each weapon. Nothing is kept between calls.
 */
#include "server/model/Strength.h"

#include "rules/formulas/CalMilPower.h"
#include "server/dispatch/Call.h"

namespace dusk::server {
namespace {

// The goods and heroes as the client holds them after a login, so that both sides value the same things.
class Armoury {
 public:
  // The goods come first, because the slots, the suit and the loadouts are all worked out from
  // m_goods.
  Armoury(const Player& player, const JsonMgr& tables) {
    for (const auto& [id, goods] : player.character().Pack) {
      OwnedGoods owned = makeGoods(tables, player.rowOf(goods));
      if (owned.isWeapon() || owned.isEquip()) m_goods.emplace(id, std::move(owned));
    }
    for (const auto& [heroId, stored] : player.character().Heroes) {
      OwnedHero& hero = m_heroes[heroId];
      hero.update(player.rowOf(stored));
      hero.undress();
      // Each item names its wearer, so the slots are filled from the goods.
      for (const auto& [id, goods] : m_goods) {
        if (goods.HeroId == heroId) placeInSlot(goods, hero.fashionCloth, hero.useWeaponInfo);
      }
      // The suit depends on the pieces just placed, and the loadout on the finished hero, so these
      // two steps follow the loop in this order.
      hero.SuitList = findActiveSuit(tables, bodyPieces(hero, finder()));
      m_loadouts[heroId] = makeLoadout(hero, player.user(), finder());
    }
  }

  // A weapon is valued in its wearer's hands, and one in the bag in the lead hero's.
  const Loadout& holderOf(const OwnedGoods& goods) const {
    const auto wearer = m_loadouts.find(goods.HeroId);
    return wearer == m_loadouts.end() ? lead() : wearer->second;
  }
  // Throws std::out_of_range for a player without the lead hero.
  const Loadout& lead() const { return m_loadouts.at(kLeadHero); }
  const std::map<PackId, OwnedGoods>& goods() const { return m_goods; }

 private:
  GoodsFinder finder() const {
    return [this](PackId id) {
      const auto found = m_goods.find(id);
      return found == m_goods.end() ? nullptr : &found->second;
    };
  }

  std::map<PackId, OwnedGoods> m_goods;
  std::map<int, OwnedHero> m_heroes;
  std::map<int, Loadout> m_loadouts;
};

}  // namespace

Strength strengthOf(const Player& player, const JsonMgr& tables) {
  const Armoury armoury(player, tables);
  const Loadout& lead = armoury.lead();
  Strength strength{.capa = CalMilPower::calHeroMilPower(tables, lead)};
  if (lead.firstWeapon()) strength.hp = static_cast<int>(CalMilPower::calHeroFinalLive(tables, lead));
  for (const auto& [id, goods] : armoury.goods()) {
    if (!goods.isWeapon()) continue;
    const Loadout& holder = armoury.holderOf(goods);
    const int capa = CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables, holder, goods).power;
    // Only a higher power replaces the entry, so of equal weapons the one with the lowest pack id
    // stays: powers 300, 450 and 450 keep the second. The lookup creates the entry, so a kind
    // whose weapons are all worth 0 still appears, with default ids.
    Strength::Weapon& best = strength.best[goods.gunType()];
    if (capa > best.capa) best = {id, goods.ItemId, capa};
  }
  return strength;
}

int capaOf(Call& call, int uid) { return strengthOf(call.player(uid), call.tables).capa; }

}  // namespace dusk::server
