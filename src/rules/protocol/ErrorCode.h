#pragma once

namespace dusk {

// The ids of the Error table: what the server answers and what screens show for their own checks.
// Codes 1 to 20 say that the item of that id runs short.
enum class ErrorCode {
  NoCode = 0,  // made by the client, for a reply that carries no code
  UpgradeStonesShort = 4,
  RebuildStonesShort = 6,
  VehicleStonesShort = 18,
  IntensifyStonesShort = 19,

  General = 101,
  BadParameters = 102,
  RegistrationFailed = 103,
  SessionInvalid = 104,
  MailFetchFailed = 105,
  MailDeleteFailed = 106,
  MailReplyFailed = 107,
  UserDataFailed = 108,
  EquipUpgradeAboveHero = 109,
  EquipAtMaxLevel = 110,
  SilverShort = 111,
  GoldShort = 112,
  SkillNeedsLevel = 116,
  NothingToSell = 123,
  NothingToBreakDown = 124,
  PartAboveWeapon = 152,
  EquipAboveHero = 153,
  WeaponSlotNeedsLevel = 157,
  PartAtMaxLevel = 159,
  NextPartAbovePlayer = 160,
  TooFewParts = 161,
  ScoreShort = 162,
  VipTooLow = 167,
  VipSignInNeedsVip = 171,
  NoChallengesLeft = 174,
  ArmyNeedsLevel = 178,
  TooFewSignInDays = 183,
  OwnArmyFull = 184,
  NoGoldDonationsLeft = 186,
  NoSilverDonationsLeft = 187,
  CannotChallengeSelf = 197,
  AlreadyInArmy = 198,
  WeaponUpgradeAboveHero = 216,
  WeaponAtMaxLevel = 217,
  WeaponAboveHero = 221,
  RestartRequired = 233,
  VehicleUpgradeAbovePlayer = 235,
  VehicleAbovePlayer = 237,

  NameTaken = 401,
  NameUnfit = 402,
  GiftCodeUnknown = 403,
  GiftCodeUsed = 404,

  WeaponBagFull = 500,
  EquipBagFull = 501,
  ArmyFull = 502,
  AlreadyApplied = 503,
  RebuildAboveHero = 504,
  StageLocked = 601,
  ModeLocked = 602,
  DifficultyLocked = 603,
  StageNeedsTask = 604,
  NoSuchBattle = 605,
  WrongSkillSlot = 610,
  TitleNotGained = 611,

  // The server's own defences.
  WrongProof = 760,
  LoginTooSoon = 761,
  SecretTooShort = 762,
  ClockAhead = 763,
  BattleTooQuick = 764,
  BattleRunning = 765,
  BagFull = 766,
  CheckTooQuick = 767,
  BusyInBattle = 768,
  // The arsenal and the vehicles.
  WeaponBagFullForNew = 620,
  EquipBagFullForNew = 621,
  VehicleExpired = 622,
  VehicleFullyIntensified = 623,

  // Shop, recharge and VIP.
  RankTooLow = 690,
  DailyLimitReached = 691,
  GiftClaimed = 692,
  FirstRechargeMissing = 693,
  FirstRewardClaimed = 694,
  OrderUnknown = 695,
  OrderForeign = 696,
  OrderPaid = 697,

  // Tasks, sign-in, activeness and the world boss.
  TaskInProgress = 640,
  TaskNotOffered = 641,
  NoTaskTimesLeft = 642,
  TaskNotAccepted = 643,
  TaskNotDone = 644,
  TaskAlreadyDone = 645,
  TaskStarsFixed = 646,
  AlreadySignedIn = 650,
  RewardTaken = 651,
  GiftNotReached = 652,
  BossSignUpClosed = 655,
  BossAlreadySignedUp = 656,
  BossFull = 657,
  BossOutOfBand = 658,
  BossNotSignedUp = 659,

  // Friends and chat.
  FriendsFull = 730,
  OtherFriendsFull = 731,
  AlreadyFriends = 732,
  NoSuchPlayer = 733,
  NoSuchFriendRequest = 734,
  NotFriends = 735,
  CannotBefriendSelf = 736,
  ChatNeedsArmy = 740,
  ChatNoAddressee = 741,
  ChatUnfit = 742,
  StageNeedsArmy = 743,

  // The army and its cities.
  NotInArmy = 750,
  NotArmyCommander = 751,
  CommanderNotAlone = 752,
  ApplicantGone = 753,
  NotArmyMember = 754,
  NoticeTooLong = 755,
  CityHeld = 756,
  CityTriedToday = 757,
  NoCityTriesLeft = 758,
  CityFightClosed = 759,
  CityRewardNotDue = 770,
  PostRewardTaken = 771,

  // The arena.
  NotARival = 780,

  // The arena's results and ranks.
  NoChallengeToReport = 790,
  RanksOutOfRange = 791,

  // The training camp.
  NotInstructor = 800,
  NotTrainee = 801,
  HasInstructor = 802,
  BrokeWithInstructor = 803,
  AlreadyAskedInstructor = 804,
  InstructorFull = 805,
  TooManyApplicants = 806,
  TraineeGone = 807,
  NoInstructor = 808,
  NoSuchTraining = 809,
  TrainingClosed = 810,
  TrainingOpen = 811,
  TrainingDoubled = 812,
  TrainingNotAccepted = 813,
  TrainingNotDone = 814,
  TrainingStarted = 815,
  NoTrainees = 816,
  TrainingReminded = 817,
  TraineeGraduated = 818,
};

// After these the client calls no callback and starts afresh.
constexpr bool restartsGame(ErrorCode code) {
  return code == ErrorCode::SessionInvalid || code == ErrorCode::RestartRequired;
}

}  // namespace dusk
