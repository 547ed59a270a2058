#pragma once

#include <string_view>

namespace dusk::pilot {

class Life;
class Pilot;

// What a player does, one habit each. A habit starts and ends on the street of the hub; one that finds its
// screen not yet open does nothing.

// Deals with guides, notices and open screens until the street is free (true) or a guide has led into a
// battle. False when neither comes about: a dead end.
bool settle(Life& life);
// Leaves whatever screen is open; reports one that cannot be left.
void backToStreet(Life& life, std::string_view habit);

// Drags the slider of the check before a stage, and lets go `offset` to the right of the marker.
void slideToMarker(Pilot& pilot, float offset = 0);
// The check that the stage select asks for now and then; false if it is not showing.
bool passSliderCheck(Life& life);
// Through the go-to-battle button, into the stage offered, and out with its reward.
void fightNextStage(Life& life);

void wearBetterGear(Life& life);
void openBoxes(Life& life);
void learnSkills(Life& life);
void forge(Life& life);

void signIn(Life& life);
void readMail(Life& life);
void claimActivity(Life& life);
void giveFlowers(Life& life);
void joinArmy(Life& life);
void fightInArena(Life& life);

}  // namespace dusk::pilot
