#pragma once

#include <vector>

#include "player/items/Descriptions.h"
#include "ui/details/InfoColumn.h"

namespace dusk {
struct GoodsRecord;
}

// The groups of rows that item panels are made of.
namespace dusk::BackpageHelper {

using AttributeLine = DataHelper::WeaponDetailInfo::Line;

// The attributes of equipment, or of a weapon in the hands of a hero, in their colours.
std::vector<AttributeLine> listAttributeLines(const GoodsRecord& goods, int heroId);
void addAttributeRow(InfoColumn& column, const AttributeLine& line, COMPARE_TAG arrow = COMPARE_TAG::EQUAL);

// Which suit a worn piece speaks of: its own, or whatever suit its wearer has active.
enum class SuitView { OwnSuit, WearersSuit };

// The pieces and bonus steps of the item's suit, if it has one. What the item's wearer has of it is green.
void addSuitSection(InfoColumn& column, const GoodsRecord& piece, SuitView view = SuitView::OwnSuit);

// Both add nothing, not even their title, for an empty list.
void addSpecialsSection(InfoColumn& column, const std::vector<int>& specialIds);
void addSkillsSection(InfoColumn& column, const std::vector<std::string>& descriptions);
void addSpecialsAndSkills(InfoColumn& column, const GoodsRecord& weapon);

}  // namespace dusk::BackpageHelper
