#pragma once

namespace dusk {

// The twelve attributes as amounts. A formula names one as a member pointer, which then reads any row that
// has them: a hero, a stat block, a suit step or a weapon kind's factors.
struct FlatAttributes {
  double Accuracy = 0;
  double Ammunition = 0;
  double ArmorHead = 0;
  double BulletBox = 0;
  double BulletSpeed = 0;
  double BulletTime = 0;
  double Hurt = 0;
  double KreloadTime = 0;
  double Live = 0;
  double ReLive = 0;
  double ShootSpeed = 0;
  double Speed = 0;
};

// The attributes with their bonuses in percent: 10 means +10 %.
struct Attributes : FlatAttributes {
  double AccuracyPer = 0;
  double AmmunitionPer = 0;
  double ArmorHeadPer = 0;
  double BulletBoxPer = 0;
  double BulletSpeedPer = 0;
  double BulletTimePer = 0;
  double HurtPer = 0;
  double KreloadTimePer = 0;
  double LivePer = 0;
  double ReLivePer = 0;
  double ShootSpeedPer = 0;
  double SpeedPer = 0;
};

struct AttributeColumn {
  const char* name;
  double Attributes::*value;
};

// Every attribute with its column name, for code that lists them.
inline constexpr AttributeColumn kAttributeColumns[] = {
    {"Accuracy", &Attributes::Accuracy},
    {"AccuracyPer", &Attributes::AccuracyPer},
    {"Ammunition", &Attributes::Ammunition},
    {"AmmunitionPer", &Attributes::AmmunitionPer},
    {"ArmorHead", &Attributes::ArmorHead},
    {"ArmorHeadPer", &Attributes::ArmorHeadPer},
    {"BulletBox", &Attributes::BulletBox},
    {"BulletBoxPer", &Attributes::BulletBoxPer},
    {"BulletSpeed", &Attributes::BulletSpeed},
    {"BulletSpeedPer", &Attributes::BulletSpeedPer},
    {"BulletTime", &Attributes::BulletTime},
    {"BulletTimePer", &Attributes::BulletTimePer},
    {"Hurt", &Attributes::Hurt},
    {"HurtPer", &Attributes::HurtPer},
    {"KreloadTime", &Attributes::KreloadTime},
    {"KreloadTimePer", &Attributes::KreloadTimePer},
    {"Live", &Attributes::Live},
    {"LivePer", &Attributes::LivePer},
    {"ReLive", &Attributes::ReLive},
    {"ReLivePer", &Attributes::ReLivePer},
    {"ShootSpeed", &Attributes::ShootSpeed},
    {"ShootSpeedPer", &Attributes::ShootSpeedPer},
    {"Speed", &Attributes::Speed},
    {"SpeedPer", &Attributes::SpeedPer},
};

}  // namespace dusk
