#pragma once

namespace dusk {

class JsonMgr;

// A vehicle's fighting values: factors on its rider's damage for each of its three guns, and on the rider's
// life.
struct CarrierValues {
  double mainMinAtk = 0;
  double mainMaxAtk = 0;
  double secondlyMinAtk = 0;
  double secondlyMaxAtk = 0;
  double rMinAtk = 0;
  double rMaxAtk = 0;
  double durability = 0;
};

}  // namespace dusk

// Every value grows with the level; intensifying lifts a gun's minimum until it meets the maximum. A property
// id without a `Carrying` row is logged and gives 0.
namespace dusk::CalCarrierPower {

double calMainMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId);
double calMainMaxAtk(const JsonMgr& tables, int level, int proId);
double calSecondlyMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId);
double calSecondlyMaxAtk(const JsonMgr& tables, int level, int proId);
double CalRMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId);
double CalRMaxAtk(const JsonMgr& tables, int level, int proId);
double CalLive(const JsonMgr& tables, int level, int proId);

// All seven at once.
CarrierValues calAll(const JsonMgr& tables, int level, int intensifyLv, int proId);

}  // namespace dusk::CalCarrierPower
