#pragma once

#include <span>

#include "rules/tables/JsonMgr.h"
#include "server/model/Character.h"

namespace dusk::server {

// The rules that keep a character sound: money never below zero, stacks merged, levels following experience.
// It is a light view, made anew for each use. What cannot be done throws a Refusal.
class Player {
 public:
  Player(Character& character, const JsonMgr& tables, std::int64_t now)
      : m_character(character), m_tables(tables), m_now(now) {}

  Character& character() const { return m_character; }
  UserRecord& user() const { return m_character.User; }
  Balances balances() const { return {user().Coin, user().Gold, user().Score}; }
  // Whether the player's level has reached a feature's.
  bool hasOpened(OPEN_LEVEL_TAG feature) const {
    return user().Lv >= m_tables.Opening.at(static_cast<int>(feature)).Lv;
  }

  // --- Goods and money

  // Gives goods, money or experience, and answers the rows of the goods with their new totals. Props and
  // parts stack; each weapon or piece of equipment is a row of its own.
  std::vector<PackRow> grant(ItemId item, int count);
  // The same for a whole `Award` group.
  std::vector<PackRow> grantAward(int group);
  // Takes money or stacked goods, refusing with the item's own code when short. Answers the stack's new row.
  std::optional<PackRow> spend(ItemId item, std::int64_t count);
  // A balance, or how many of an item lie in the bag.
  int held(ItemId item) const;

  // Refuses an id that is not this player's.
  Goods& goods(PackId id) const;
  const EquipRow& itemOf(const Goods& goods) const { return m_tables.Equip.at(goods.ItemId); }
  // The first of an item in the bag, or null.
  Goods* findInBag(ItemId item) const;
  // What a hero wears at a `Position`, or null.
  Goods* wornAt(int heroId, int position) const;
  // Takes some of a stack away; at 0 it leaves the pack. Answers its new row.
  PackRow take(PackId id, int count);
  // Puts goods on a hero, a weapon into `weaponSlot`; what was there goes to the bag. Checks nothing.
  void wear(int heroId, PackId id, int weaponSlot = 1);
  // The bag cells that goods of a type take up.
  int cellsUsed(GoodsType type) const;
  // The bag cells that are open.
  int& capacity(GoodsType type) const;
  // Whether `grant` would find room in the bag: money and stacks that are there already need none.
  bool hasRoomFor(ItemId item, int count) const;

  PackRow rowOf(const Goods& goods) const;
  std::vector<PackRow> packRows() const;

  // --- Heroes

  // Refuses a hero that has not joined.
  StoredHero& hero(int heroId) const;
  // Adds a hero at a level, fighting, with its gun worn and its first skills equipped.
  void addHero(int heroId, int level);
  // The lead's level is the player's, and brings in the partners.
  void addExperience(int heroId, int amount);
  // Gives a hero just the experience that reaching the level takes.
  void raiseTo(int heroId, int level);

  HeroRow rowOf(const StoredHero& hero) const;
  HeroTable heroTable() const;

 private:
  int* balanceOf(ItemId currency) const;
  Goods& addGoods(const EquipRow& item, int count);
  int experienceAt(int level) const;

  Character& m_character;
  const JsonMgr& m_tables;
  std::int64_t m_now;
};

// Adds rows to a reply's list; a later row of a pack id replaces the earlier one.
void mergeRows(std::vector<PackRow>& rows, std::span<const PackRow> more);

}  // namespace dusk::server
