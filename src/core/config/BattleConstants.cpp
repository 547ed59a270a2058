/*
 * Answers the battle's lookups: screen measures, camera anchors, and what belongs to each gun,
 * state or kind of equipment. Gun lookups go through one index function, which turns an unknown
 * number into the rifle. The tables live as long as the program, so the views and references
 * handed out stay valid; only the camera anchor can be changed.
 */
#include "core/config/BattleConstants.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "core/config/Screen.h"
#include "engine/base/Context.h"

namespace dusk {
namespace {

struct Gun {
  std::string_view skinCode;
  std::string_view bulletFrame;
  Constant::MuzzleGlow glow;
};

// In the order of GunType, which indexOf relies on.
constexpr std::array<Gun, 6> kGuns{{
    {"zdbq", "bullet_zdbq.png", {0, 0, "qiang"}},
    {"jjq", "bullet_jjq.png", {0, 0, "qiang"}},
    {"sdq", "bullet_sdq.png", {0, 0, "qiang"}},
    {"hjt", "rocket_bullet.png", {30, 20, "hjt"}},
    {"zlsq", "bullet_sq.png", {0, 0, "qiang"}},
    {"jtljgq", "bullet_jtl.png", {0, 0, "qiang"}},
}};

// Walk is not listed, so the sets built from this have no entry for it. Jump and RunJump share an
// action.
constexpr std::pair<Monster_States, std::string_view> kStateActions[] = {
    {Monster_States::Stand, "generalidle"},   {Monster_States::Run, "run"},
    {Monster_States::Squat, "squat"},         {Monster_States::Dead, "death"},
    {Monster_States::Jump, "jump"},           {Monster_States::RunJump, "jump"},
    {Monster_States::Hurt, "gethit"},         {Monster_States::SquatWalk, "squatwalk"},
    {Monster_States::AddBullet, "rifleclip"}, {Monster_States::BackWalk, "backwalk"},
    {Monster_States::Shoot, "rifleshoot"},
};

// Number 0 wraps to a huge index and 7 gives 6; both fail the check and become 0, the rifle.
size_t indexOf(GunType gun) {
  const size_t index = static_cast<size_t>(gun) - 1;
  return index < kGuns.size() ? index : 0;
}

// Counts in fifths of the width and sixths of the height: on a screen of 1000 by 600, (2, 2) is
// the point (400, 200).
Vec2 screenPoint(float fifthsAcross, float sixthsUp) {
  return {Screen::width() * fifthsAcross / 5, Screen::height() * sixthsUp / 6};
}

struct CameraAnchor {
  Vec2 point = ConstScreenCameraLeft();
};

}  // namespace

float ConstScreenWidth() { return Screen::width(); }
float ConstScreenHeight() { return Screen::height(); }
Vec2 ConstScreenMid() { return Screen::center(); }
// The battle's root is drawn at 0.7 of its size, so a screen 1050 wide shows 1500 world units.
float ConstScreenScaleWidth() { return Screen::width() / GameScale; }
float ConstScreenScaleHeight() { return Screen::height() / GameScale; }
Vec2 ConstScreenScaleMid() { return Screen::center() / GameScale; }

Vec2 ConstScreenCameraLeft() { return screenPoint(2, 2); }
Vec2 ConstScreenCameraRight() { return screenPoint(3, 2); }
Vec2 ConstScreenCameraLeftPlane() { return screenPoint(2, 4); }
Vec2 ConstScreenCameraRightPlane() { return screenPoint(3, 4); }
// A reference into the process context: assigning to it changes the anchor for every later caller.
// It starts as the left one.
Vec2& ConstScreenCamera() { return processContext().get<CameraAnchor>().point; }

std::string_view gunSkinCode(GunType gun) { return kGuns[indexOf(gun)].skinCode; }

std::string_view Bullet_Res(GunType gun) { return kGuns[indexOf(gun)].bulletFrame; }

// The sets for all guns are built on the first call and then shared. The sniper's Run becomes
// "run_jjq".
const AnimationSet& Monster_Animations(GunType gun) {
  static const auto kSets = [] {
    std::array<AnimationSet, kGuns.size()> sets;
    for (size_t i = 0; i < sets.size(); ++i) {
      for (const auto& [state, action] : kStateActions) {
        sets[i][state] = fmt::format("{}_{}", action, kGuns[i].skinCode);
      }
    }
    return sets;
  }();
  return kSets[indexOf(gun)];
}

// Any rank other than Boss or Elite gets the word for a normal monster.
std::string_view StringRes(Monster_Type rank) {
  if (rank == Monster_Type::Boss) return "Boss";
  return rank == Monster_Type::Elite ? "精英" : "普通";
}

// The map is static because the returned span points into its vectors. For SniperGun it covers the
// single slot "jjq".
std::span<const std::string_view> Constant::EquipSlotParts(EquipType kind) {
  static const std::map<EquipType, std::vector<std::string_view>> kSlots{
      {EquipType::Helmet, {"tou", "ss", "sb", "sheji"}},
      {EquipType::Clothe, {"fuqiang", "sbs", "ysb", "ysz", "yxb", "zsb", "zsz", "zxb"}},
      {EquipType::Pant, {"pg", "ydt", "yjh", "yxt", "zdt", "zjh", "zxt", "yaobao"}},
      {EquipType::Shoes, {"yj", "zj"}},
      {EquipType::RifleGun, {"zdbq", "dj"}},
      {EquipType::SniperGun, {"jjq"}},
      {EquipType::ShotGun, {"sdq", "sdq1"}},
      {EquipType::RocketGun, {"hjt"}},
      {EquipType::PistolGun, {"zlsq"}},
      {EquipType::GatlinGun, {"jtljgq"}},
  };
  const auto found = kSlots.find(kind);
  return found == kSlots.end() ? std::span<const std::string_view>() : found->second;
}

const Constant::MuzzleGlow& Constant::WeaponEffect(GunType gun) { return kGuns[indexOf(gun)].glow; }

}  // namespace dusk
