#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "rules/protocol/commands/Login.h"
#include "rules/tables/Kinds.h"

namespace dusk {

class Node;
struct TitleRow;

enum class GameStatus {
  Start = 0,
  Login = 1,
  Loading = 2,
  Hub = 3,
  Battle = 4,
  ResultSent = 5,
  Naming = 6,
  BattleBackpack = 7,
  Paused = 8,
};

// What the phone's account service has told us.
struct PlatformLogin {
  std::optional<int> isLogin;  // 1 or 0, once known
  std::optional<std::string> puid;
  std::optional<std::string> token;
  WIRE_FIELDS(isLogin, puid, token)
};

// Somebody in the hub's street.
struct HubWalker {
  bool IsRole = false;  // the player's own hero
  int Id = kLeadHero;
  std::string Name;
  int Title = 0;
  int Lv = 0;
  std::optional<std::vector<ItemId>> Items;
  int x = 0;
  int y = 0;
  int tag = 0;  // z order
};

// What stage select needs of the last battle in order to reopen where the player left off.
struct LastPoint {
  std::optional<int> Chapter;  // absent unless the battle began in stage select
  int Class = 1;
  int Mode = 1;
  int Level = 1;
  std::optional<int> maxClass;  // the chapter's highest cleared stage before the battle
  std::optional<int> IsResult;  // 1 won, 2 lost
};

// The screens that reopen after a battle that was started from them.
enum class ReturnScreen { instance, task, army, pvp, worldBoss };

struct VoiceChatIds {
  std::optional<int> UId;               // the player's own, once logged in
  std::map<std::string, int> userList;  // the others', by voice account
};

// The part of the shared state that a restart clears.
struct SessionData {
  UserRecord userList;
  ServerEntry ServerList;  // the chosen server
  std::string Token;
  Handle<Node> mScene;                     // the current scene's root
  std::optional<EnterGameReply> LoadList;  // held until it has been handed out
  std::vector<HubWalker> PasserbysList;

  std::optional<ReturnScreen> LastOpenLayer;
  bool LastOpenLayerStatus = false;      // that screen has opened again
  bool IndexNotHideLayerStatus = false;  // the open popup leaves the hub visible
  std::optional<int> GuideTitleId;
  int NoticesScrollId = 0;   // the highest notice that the ticker has shown
  bool IsGuideExit = false;  // the tutorial battle is loading straight after the login
  VoiceChatIds YYList;
};

// The state that all parts of the running game share, and read and write directly. It also hands the login
// payload out to the player model, and beats the second by which timed goods age.
class Data : public SessionData, public Tracked {
 public:
  static Data& getInstance();
  Data();

  std::string Version = "0.0.1";
  std::string Version_Name;
  GameStatus Status = GameStatus::Login;
  PlatformLogin SdkList;
  int goBackTime = 0;  // seconds spent in the background that the countdown has yet to take off
  bool isRestart = false;
  bool isPay = false;  // a payment succeeded while the app was away, and no refresh has shown its gold yet
  int paidOrdersBeforePay = 0;  // the payments credited as last shown when the mark was set
  int paysAwaited = 0;          // payments come back since the mark was set
  int payRefreshes = 0;         // made since, while the gold had not shown
  int paySecondsWaited = 0;     // since the last of them
  std::optional<LastPoint> LastPointList;
  Handle<Node> maxOrderLayer;  // the current scene's top node: dialogs, overlays and the toast go here

  // Clears the session's fields and starts the countdown's second afresh.
  void destroyInstance();
  void resetBattleBackLayer();
  // Resets the game and asks the host to start it again.
  void setRestart();

  // --- Login
  void setServerList(const ServerEntry& entry) { ServerList = entry; }
  void setSdkData(const PlatformLogin& report);
  // Notes whether the character is new, and restores the tutorial's progress.
  void setReloadData(const EnterGameReply& reply);
  // Hands `LoadList` out over 0.3 s of the current scene.
  void setLoginData(std::function<void()> onDone = {});
  bool isNewRole() const { return m_newRole; }
  void setServerRole();

  // --- The account
  void setUserData(const UserPatch& fields);
  void setUserData(const Balances& balances) { setUserData(asPatch(balances)); }
  // Fetches the account anew; only in the hub.
  void getUserHttp();
  // Called each second: while a payment has not shown, asks for a refresh now and then, further and further
  // apart.
  void followPayment();
  UserRecord& getUserData() { return userList; }
  const std::string& getPlayerName() const { return userList.Name; }
  int getCoinNum() const { return userList.Coin; }
  int getGoldNum() const { return userList.Gold; }
  int getScoreNum() const { return userList.Score; }
  void updateUserCoinNum(int amount) { userList.Coin += amount; }
  void updateUserGoldNum(int amount) { userList.Gold += amount; }
  void updateUserScoreNum(int amount) { userList.Score += amount; }
  void setTitleId(int id) { userList.Title = id; }
  // The worn title, or null.
  const TitleRow* getTitleTable() const;
  int getMilitaryId() const { return userList.RankId; }
  void setMilitaryId(int id) { userList.RankId = id; }
  int getPlayerFriendNum() const { return userList.FriendNum; }
  void setPlayerFriendNum(int count) { userList.FriendNum = count; }
  void setFirstRechargeState(FirstRechargeState state) { userList.FirstRecharge = state; }
  // The capacity of a bag; nothing for a kind that has none.
  std::optional<int> getBoxNum(GoodsType kind) const;
  void buyBoxNum(GoodsType kind, int amount);

  // --- The hub's street
  void setPasserbysData(const std::vector<Passerby>& passersBy);
  // The player's own hero, then a fresh draw of the others.
  std::vector<HubWalker> getPasserbysData();

  // Puts back the volumes of whatever the settings have switched on.
  void setAudioStatusVol() const;

 private:
  void startCountDown();
  void UpdateCountDown();

  bool m_newRole = false;
  std::optional<Tracked> m_countDown;  // owns the scheduler entry
};

}  // namespace dusk
