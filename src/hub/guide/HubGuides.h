#pragma once

#include <functional>

#include "rules/Ids.h"

// The guides that start in the hub.
namespace dusk::HubGuides {

// What only a feature's own folder can tell. A question that nobody answers counts as answered with no.
struct Questions {
  std::function<bool(PackId)> ifWeaponOrEquipCanUpgrade;
  std::function<bool(int skillId, int heroId)> ifSkillCanUpgrade;
};
Questions& questions();

// Starts the most pressing guide that is due, unless one is showing.
void checkGuide();

// Gives the tutorial the sections that walk the hero along the street.
void defineSections();

}  // namespace dusk::HubGuides
