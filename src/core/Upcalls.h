#pragma once

#include <vector>

#include "engine/base/Signal.h"

namespace dusk {

class Node;
struct EnterGameReply;

enum class HubEntry { AfterLogin = 0, AfterBattle = 2 };

// The plus buttons of a money bar.
enum class MoneyButton { Gold = 1, Silver = 2, Score = 3 };

// Everything that the core asks of the folders above it. src/app/wiring connects the receivers.
struct Upcalls {
  // --- Game flow
  Signal<> sceneSwitched;  // `Data` already names the new scene
  Signal<> gameResetting;  // just before the game context is emptied
  Signal<> openLogin;
  Signal<> openNaming;
  Signal<HubEntry> openHub;

  // --- The login screen
  Signal<> startGame;
  Signal<> openPlatformLogin;
  Signal<> proofWanted;  // the server wants the account's secret, or did not take the one it was given

  // --- The login payload, in the order in which it is handed out
  Signal<const std::vector<int>&> restoreGuides;  // the finished guide kinds; see GuideRestore.h
  Signal<const EnterGameReply&> takeNoticeStates;
  Signal<const EnterGameReply&> takePack;
  Signal<const EnterGameReply&> takeHeroesAndTasks;

  // --- The player model
  Signal<> powerBonusChanged;  // the army's bonus, the VIP level or the title
  Signal<int> secondPassed;    // with the seconds that the app has just spent in the background

  // --- The hub
  Signal<> voiceLoginDue;       // it has stood for a second, and the voice chat has no account yet
  Signal<> accountRefreshed;    // balances and VIP level have come anew from the server
  Signal<Node&> moneyBarBuilt;  // with its "Panel_root", to be filled and kept up to date
  Signal<MoneyButton> moneyAddTapped;
};

Upcalls& upcalls();

}  // namespace dusk
