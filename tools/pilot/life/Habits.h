#pragma once

#include <string_view>

namespace dusk::pilot {

class Life;
class Pilot;

// What a player does, one habit each. A habit starts and ends on the street of the hub, and tells whether it
// got something done; one that finds its screen not yet open does nothing.

// Deals with guides, notices and open screens until the street is free (true) or a guide has led into a
// battle. False when neither comes about: a dead end.
bool settle(Life& life);
// Leaves whatever screen is open; reports one that cannot be left.
void backToStreet(Life& life, std::string_view habit);
// Drags the list on by half its height, as a finger does to see what lies below; false if it did not move.
bool scrollOn(Life& life, std::string_view list);
// Walks the street to the figure of that key ("task", "pvp", "army", "training") and goes in.
bool visit(Life& life, std::string_view figure);

// Drags the slider of the check before a stage, and lets go `offset` to the right of the marker.
void slideToMarker(Pilot& pilot, float offset = 0);
// The check that entering a stage asks for now and then, passed; false if it is not showing.
bool passSliderCheck(Life& life);
// After a tap that enters a stage: passes the check if it asks, until the battle loads.
void enterAfterCheck(Life& life);
// Fights the running battle to its end and back to the hub, taking what it gives; true if it was won.
bool fightOut(Life& life, std::string_view what);
// Through the go-to-battle button, into the stage offered, and out with its reward.
bool fightNextStage(Life& life);

bool wearBetterGear(Life& life);
bool openBoxes(Life& life);
bool fitParts(Life& life);
bool learnSkills(Life& life);
bool keepFrenzyAtHand(Life& life);
bool forge(Life& life);
bool shop(Life& life);
bool keepVehicle(Life& life);

bool signIn(Life& life);
bool readMail(Life& life);
bool chat(Life& life);
bool doTasks(Life& life);
bool claimActivity(Life& life);
bool giveFlowers(Life& life);
bool joinArmy(Life& life);
bool fightInArena(Life& life);
bool fightWorldBoss(Life& life);
bool train(Life& life);

}  // namespace dusk::pilot
