#pragma once

#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "player/model/GoodsPack.h"
#include "player/model/NoticeBoard.h"
#include "player/model/RewardDelta.h"
#include "player/model/StageProgress.h"
#include "rules/formulas/CalMilPower.h"

namespace dusk {

// The most powerful weapon of a gun kind, as the hub reports it.
struct BestWeapon {
  PackId ItemId{};
  Secret Capa;
};

// The client's copy of what the player owns and has reached. The server holds the truth: the login fills the
// model and later replies keep it in step. Its bases hold what stands alone; here is what ties goods, heroes
// and combat power together. Operations on an unknown pack id, hero or slot do nothing.
class PlayMgr : public GoodsPack, public StageProgress, public NoticeBoard {
 public:
  // A restart of the game starts a new one.
  static PlayMgr& getInstance();

  // Goods (model/PlayMgrGoods.cpp).

  // Replaces the pack.
  void setPackData(const std::vector<PackRow>& rows);
  // Makes a record of the row, in place of any with its pack id. Null for a row of silver or gold.
  const GoodsRecord* parsePack(const PackRow& row);
  // Goods already held take only `Num` and `ExistTime`; others are parsed.
  void addPackNum(const PackRow& row);
  void addPackTable(const std::vector<PackRow>& rows);
  // The rows are all the weapon parts, or all the arsenal boxes, that the player has.
  void addPackPart(const std::vector<PackRow>& rows);
  void addPackWeaponOrEquipBox(const std::vector<PackRow>& rows);
  // Takes over every field that the row carries: updatePackValue({.Id = id, .HeroId = 0, .Position = 0}).
  void updatePackValue(const PackRow& row);
  // Uses up one of the stack `part`. Returning a replaced part to the bag is up to the server's reply.
  void assembleWeaponPart(PackId weapon, COMPONENT_TYPE slot, PackId part);
  void unAssembleWeaponPart(PackId weapon, COMPONENT_TYPE slot);
  // Applies a reply's goods and balances, and answers what they added.
  RewardDelta getPackDiffNum(const RewardReply& reply, int expGain = 0);

  // Lifetimes (model/PlayMgrLifetimes.cpp).

  // Timed goods lose `seconds`.
  void ageGoods(int seconds);
  // Moves worn goods that have run out to their heroes' expired slots. For the hub only.
  void takeOffExpiredGoods();

  // Heroes (model/PlayMgrHeroes.cpp).

  const std::map<int, HeroRecord>& getHeroData() const { return HeroList; }
  // Null for a hero that the player does not have.
  const HeroRecord* getHeroIdData(int heroId) const;
  // How much more experience the lead hero has in a reply's `heroes` than here; 0 if they leave him out.
  int leadExpGain(const std::optional<HeroTable>& heroes) const;
  // Builds or rebuilds heroes. The pack must come first: it tells what they wear.
  void setHeroData(const std::vector<HeroRow>& rows);
  void updateHeroData(const HeroRow& row);
  // Updates known heroes and adds new ones, whose goods it then asks the server for.
  void updateHeroTable(const HeroTable& rows);
  // setHeroDetailById(2, &HeroRecord::State, HeroState::Resting).
  template <class T, class Record>
  void setHeroDetailById(int heroId, T Record::*field, std::type_identity_t<T> value) {
    if (HeroRecord* hero = findHero(heroId)) hero->*field = std::move(value);
  }

  void setFashinCloth(int heroId, EQUIP_TYPE slot, PackId goods);
  void setOutOfDateCloth(int heroId, EQUIP_TYPE slot, PackId goods);
  void setUseWeapon(int heroId, int slot, PackId weapon);
  void setOutOfDateWeapon(int heroId, int slot, PackId weapon);
  void openWeaponCellByPos(int heroId, int slot);
  void setSuitListByHeroId(int heroId);

  void addHeroSkill(int heroId, LearnedSkill skill);
  void setSkillLvBySkillId(int heroId, int skillId, int level);
  void equipSkillBySkillPosAndSkillId(int heroId, int slot, int skillId);
  void unLoadSkillBySkillPos(int heroId, int slot) { equipSkillBySkillPosAndSkillId(heroId, slot, 0); }

  // Levels and tasks (PlayMgr.cpp).

  // The lead hero's level; 0 before login.
  int getPlayerLv() const;
  std::optional<double> getExpPercent(int heroId = kLeadHero) const;
  // These two change the lead hero only. The user record follows when the server's hero rows arrive.
  void addPlayerExp(int gain);
  void updateHeroExp(std::optional<int> exp, std::optional<int> lastExp, std::optional<int> level);
  // Copies the lead hero's level and experience into the user record and opens the features reached.
  void updateUserLv(const HeroRow& row);
  void setTaskData(const std::vector<TaskProgress>& tasks);

  // Combat power (model/PlayMgrPower.cpp). A weapon's stored values are those in the hands of the partner who
  // wears it, or else of the lead hero; another hero's view is worked out on request.

  // What CalMilPower needs of a hero. Use it at once.
  Loadout loadoutOf(int heroId) const;
  WeaponValues calWeaponMilPowerById(PackId weapon, std::optional<int> heroId = {});
  std::optional<WeaponValues> getWeaponMilPowerById(PackId weapon, std::optional<int> heroId = {});
  // Of equipment or a weapon; nothing for other goods.
  std::optional<int> getMilPowerById(PackId goods, std::optional<int> heroId = {});
  void setWeaponMilPowerById(PackId weapon, int power);
  void calAllWeaponMilPower();
  void updateHeroMilPower(int heroId);
  void updateAllHeroMilPower();
  void setEquipLevelById(PackId goods, int level);
  int getPlayerMilPower() const;
  // The lead hero's final life; 0 while it has no weapon.
  int getPlayerHp() const;
  std::map<GUN_TYPE, BestWeapon> getIndexMaxMilPower();

 private:
  HeroRecord* findHero(int heroId);
  bool updateOtherGoods(const PackRow& row);
  int amountHeld(const PackRow& row) const;
  void refit(const GoodsRecord& weapon);
  void wear(const GoodsRecord& goods, bool expired);
  void dress(HeroRecord& hero);
  void dressNewHeroes();

  std::map<int, HeroRecord> HeroList;
  std::set<int> m_heroesAwaitingGoods;
  bool FirstSetOpenLevelNoticDatas = true;
};

}  // namespace dusk
