#pragma once

#include <vector>

namespace dusk::server {

class Call;

// The arena's fights between two players: a challenge opens one (command 48), its one result scores both
// sides.
namespace arena {

// A fight is scored by the Elo rating of the two season scores: the winner takes from the loser
// kRatingFactor times the chance that he would have lost, at least 1, and gets kWinBonus besides, so that
// the scores of those who fight grow over the season. No score falls below 0.
inline constexpr int kRatingFactor = 32;
inline constexpr int kWinBonus = 8;
// The score currency that a fight earns, whatever its outcome.
inline constexpr int kWinPrize = 20;
inline constexpr int kLossPrize = 5;

// A player's score in a season, this one unless said; a score of another season counts for nothing there.
int seasonScore(Call& call, int uid, int season);
int seasonScore(Call& call, int uid);
// Everyone of the world by a season's score, highest first; ties go to whoever came first, so that places
// stay put between pages.
std::vector<int> ranking(Call& call, int season);
std::vector<int> ranking(Call& call);

// What the winner takes from the loser.
int ratingChange(int winnerScore, int loserScore);

// The opponent of the caller's challenge whose result is awaited, 0 for none.
int openOpponent(Call& call);

struct Outcome {
  int score = 0;       // the caller's season score after the fight
  int rivalScore = 0;  // the rival's
  int gained = 0;      // the score currency that the caller earned
};

// Scores the caller's challenge against `rival` once, for both sides: their season scores, military
// ranks, wins and logs, and the caller's score currency. Refuses a fight that was not begun.
Outcome settle(Call& call, int rival, bool won);

}  // namespace arena
}  // namespace dusk::server
