/*
 * Declares the functions that wireAll calls one after another. Those that connect signals pass the
 * game as the receiver; those that just register screens leave the parameter unnamed. A new topic
 * needs its call in wireAll too, or it stays unconnected.
 */
#pragma once

#include "app/Game.h"

// One for each file of this folder.
namespace dusk {

void wireBattle(Game& game);
void wireEngine(Game& game);
void wireHub(Game& game);
void wireLogin(Game& game);
void wireGuides(Game& game);
void wirePlayer(Game& game);
void wireBackpack(Game& game);
void wireSkills(Game& game);
void wireTitles(Game& game);
void wireArsenal(Game& game);
void wireVehicles(Game& game);
void wireShop(Game& game);
void wireTasks(Game& game);
void wireDaily(Game& game);
void wireDialogs(Game& game);
void wireKeys(Game& game);
void wireWindow(Game& game);
void wireFriends(Game& game);
void wireMail(Game& game);
void wireBoards(Game& game);

void wireForge(Game& game);
void wireParts(Game& game);

void wireChat(Game& game);

void wireArmy(Game& game);
void wireArenaResult(Game& game);

void wirePvp(Game& game);
void wireCamp(Game& game);

}  // namespace dusk
