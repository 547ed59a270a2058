/*
 * Holds the constant table of screen routes and looks one up by id. A row says what stands before
 * a screen, such as a level gate, an introducing NPC or a server command, and where the screen is
 * hung.
 */
#include "hub/navigation/Routes.h"

#include <algorithm>

#include "rules/protocol/commands/Battle.h"

namespace dusk {
namespace {

using enum FuncType;
using Gate = OPEN_LEVEL_TAG;
using Npc = DataHelper::NPC_NOTIC;

// The range of places, 1 to 30, shared by the Rank, HallOfFame and TrainingCamp requests.
constexpr std::pair kFirstPlace{"Start", 1};
constexpr std::pair kLastPlace{"End", 30};

// Fields left out keep their defaults: Pack has no gate, NPC or command and opens at once, while
// Task passes all three. Designated initialisers must follow the order of the members in Route.
// Keep ids unique, since the search stops at the first match.
const std::vector<Route> kRoutes{
    {.id = Point, .command = GetPoints::kCommand},
    {.id = Pack},
    {.id = Task, .gate = Gate::TASK, .npc = Npc::TASK, .command = 12},
    {.id = Skill, .gate = Gate::SKILL},
    {.id = Arsenal, .gate = Gate::ARSENAL, .npc = Npc::MUNITIONS},
    {.id = Title, .gate = Gate::TITLE, .command = 41},
    {.id = Vip, .exclusive = true},
    {.id = Recast, .gate = Gate::FORGE},
    {.id = Mail, .command = 6},
    {.id = Qd, .gate = Gate::QD, .command = 4},
    {.id = Shop, .command = 33, .parameters = {{"Type", 1}}, .exclusive = true},
    {.id = Part, .gate = Gate::PART},
    {.id = Pvp, .gate = Gate::PVP, .npc = Npc::PVP, .command = 46, .exclusive = true},
    {.id = Army, .gate = Gate::ARMY, .npc = Npc::ARMY, .command = 60},
    {.id = Rank, .command = 75, .parameters = {{"Ty", 1}, kFirstPlace, kLastPlace}},
    {.id = Activity, .command = 84},
    {.id = ArmyLayerOfArmy},
    {.id = ArmyLayerOfArmyList},
    {.id = Set},
    {.id = ChengJu, .command = 80},
    {.id = FirstPay, .onTopNode = true, .exclusive = true},
    {.id = Strong, .onTopNode = true},
    {.id = Chat,
     .command = 130,
     .parameters = {{"WchatId", 0}, {"AchatId", 0}, {"UchatId", 0}},
     .onTopNode = true},
    {.id = Carrier, .gate = Gate::CARRIER},
    {.id = WorldBoss, .command = 92},
    {.id = HuoDong, .command = 91},
    {.id = HallOfFame, .command = 100, .parameters = {kFirstPlace, kLastPlace}},
    {.id = TrainingCamp, .command = 102, .parameters = {kFirstPlace, kLastPlace}},
    {.id = Friend},
};

}  // namespace

// The pointer refers to the table itself and stays valid while the program runs.
const Route* findRoute(FuncType id) {
  const auto found = std::ranges::find(kRoutes, id, &Route::id);
  return found == kRoutes.end() ? nullptr : &*found;
}

}  // namespace dusk
