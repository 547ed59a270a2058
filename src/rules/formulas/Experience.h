#pragma once

namespace dusk {

class JsonMgr;

// How far a hero has come.
struct Experience {
  int Level = 1;
  int Exp = 0;      // cumulative
  int LastExp = 0;  // cumulative experience at which the current level began
};

// Adds experience and answers the number of levels gained. At the last level only the experience grows.
int gainExperience(const JsonMgr& tables, Experience& hero, int gain);

// The progress within the current level, 0 to 100; always 100 at the last level.
double levelPercent(const JsonMgr& tables, const Experience& hero);

}  // namespace dusk
