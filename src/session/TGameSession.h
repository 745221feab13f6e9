#pragma once
// The session's state that the world, the scene and the windows share with
// the session controller: the own character id and account, the server's
// switches and counters, the per-session tables the server's messages fill,
// the resume record, and the chat and walk requests with their pacing.
//
// One instance lives exactly as long as the stage controller (shell), which
// makes it and frees it: what the session learns at the login stays through
// the game stage and the next login, as before the split. The stage
// machine, the dispatcher, the tick and the connection's login values stay
// in the controller; what a model step needs of the controller itself goes
// through `StageHooks` below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "session/BoxRanking.h"
#include "session/ChampionKingTables.h"
#include "session/CrossServerTables.h"
#include "session/InnerPill.h"
#include "session/ResumeRecord.h"
#include "world/pets/Rux_ItemType.h"

// What an automatic re-login would start from; all zero at creation. The
// texts are length-prefixed fields of fixed size.
struct TReloginRecord {
  uint8_t AccountLength = 0;
  std::array<char, 16> Account{};
  uint8_t PasswordLength = 0;  // the password masked by the options window
  std::array<char, 16> Password{};
  uint8_t AddressLength = 0;
  std::array<char, 15> Address{};
  uint8_t AutoRelogin = 0;

  // Keeps the game server address, cut to 15 characters.
  void SetAddress(const std::string& address);
  std::string AddressText() const { return std::string(Address.data(), AddressLength); }
  // Forgets the account name and the masked password: lengths and bytes.
  void ForgetCredentials();
};

// The ranking of the scoreboard of battle kind 28: three places, each a set
// flag (0 = vacant), a name of up to 16 bytes and a value, and the own
// value. The contest messages fill it.
struct TPlaceRanking {
  struct TPlace {
    int32_t Set = 0;
    std::string Name;
    uint16_t Value = 0;
  };
  std::array<TPlace, 3> Places{};
  uint16_t OwnValue = 0;
};

// The own house: whether the authorisation prompt offers the friend names
// (flag 1) instead of the names already authorised (the advanced-skill
// record holds those, as the housing messages fill them).
// Least version: no message sets OffersFriends yet (the message that switches the prompt to the friend names is not named); tests set it
struct TOwnHouseRecord {
  uint8_t OffersFriends = 0;
};

// A battle-grid cell value the server sent ahead of a battle (0: none).
struct TPendingBattleCell {
  int16_t Value = 0;
  int32_t Row = 0;
  int32_t Column = 0;
};

class TGameSession {
 public:
  static constexpr uint32_t kWalkIntervalMs = 600;

  TGameSession() = default;
  // Wipes the account's bytes.
  ~TGameSession();
  TGameSession(const TGameSession&) = delete;
  TGameSession& operator=(const TGameSession&) = delete;

  // --- Chat requests ------------------------------------------------------------
  // Each carries `links`, the item-link block of the chat editor the text
  // was typed in (a lone 0 for none), before the text.
  void SendWorldChat(const std::string& links, const std::string& text);
  void SendShoutChat(const std::string& links, const std::string& text);
  void SendSectChat(const std::string& links, const std::string& text);
  void SendOrgChat(const std::string& links, const std::string& text);
  void SendTeamChat(const std::string& links, const std::string& text);
  void SendLoveChat(const std::string& links, const std::string& text);
  void SendLanternChat(const std::string& links, const std::string& text);
  void SendWhisperChat(int32_t target, const std::string& links, const std::string& text);
  void SendNearChatWithItems(const std::vector<int32_t>& listeners, const std::string& links, const std::string& text);
  void SendServiceChat(const std::string& text);
  void SendCallForHelp(const std::vector<int32_t>& ids);
  void RequestNickname(const std::string& text);

  // --- Walk and scene-change requests ----------------------------------------------
  void SendMoveStep(int32_t x, int32_t y, int32_t direction);
  void RequestSceneChange(int32_t map, int32_t x, int32_t y, int32_t direction);
  // A walk to (x, y): sent at once when the last walk request is more than
  // kWalkIntervalMs old, else kept as the pending walk.
  void RequestWalk(int32_t x, int32_t y);
  // Sends the pending walk once its interval has passed (every tick).
  void FlushPendingWalk();
  // Drops the pending walk target (the last walk time is kept).
  void ClearPendingWalk() { PendingWalk = false; }

  // Whether the text holds a forbidden word; the servers of groups 3 and 4
  // allow every word.
  bool ContainsDirtyWord(const std::string& text) const;
  // The organisation names of the other servers of a cross-server area, by
  // home server (1..200) and organisation number (101..240); a pair outside
  // those ranges has no name and is not kept.
  const std::string& ServerOrgName(int32_t server, int32_t org) const;
  void SetServerOrgName(int32_t server, int32_t org, const std::string& name);

  // Forgets the resume record's activity (the in-place value, the
  // no-cursor flag, the saved work entries and shortcuts stay).
  void ClearResumeState();

  // --- State ----------------------------------------------------------------------------
  int32_t OwnId = 0;  // the own character id, from the login result
  std::string Account;
  // Least version: nothing sets ServerNumber, GmSwitch, CraftingList, InputBlocked or GuessLook yet (the role data's server number, the game-master panel's switch and the messages that fill the crafting lists, block the input and give the guessing event's look are not decoded); tests set them
  // The game server's number; it arrives with the own character's data
  // (0, no group, until then).
  int32_t ServerNumber = 0;
  std::string ServerHost;
  int32_t ServerPort = 0;
  // The game master's switch: ids over the names; other characters walk
  // through blocked cells.
  bool GmSwitch = false;
  // Filled by the cross-server messages for the whole connection; few of the
  // 200 x 140 places are ever used.
  std::map<std::pair<int32_t, int32_t>, std::string> ServerOrgNames;
  TReloginRecord ReloginRecord;
  // The cross-server treasure-box ranking, refilled by each ranking message.
  TBoxRankingTable BoxRankingTable;
  // The cross-server battle's game tables and ranking (the activity
  // message's cross-server sub-codes fill them).
  TCrossServerTables CrossServerTables;
  TCrossServerRanking CrossServerRanking;
  // The champion-king contest's teams and prize box (contest message 169).
  TKingTeams KingTeams;
  TKingPrizes KingPrizes;
  TResumeRecord Resume;

  // Dropping items is refused while either is set (the second with a notice).
  uint8_t DropBlocked = 0;
  uint8_t MatchRunning = 0;
  // The server's states of the middle-layer elements of the home-plot
  // scenes (21xxx, 22xxx), applied on entering such a map; empty until the
  // server sends a list.
  std::vector<uint32_t> HomeElementStates;
  // From the own role block of the world entry: the online time (steps of
  // 75 s) the item-use conditions test, and the combat-experience overflow units.
  int32_t OnlineCounter = 0;
  uint8_t CombatExperienceUnits = 0;
  int32_t OnlineSeconds = 0;  // the online time of message 51
  // Least version: no message fills the boarding and guardian-god records or sets the jade-effect flag; tests set them
  // The attribute weapons the server reports: the named weapons 1..4
  // (items 15901-15906; 1..2 the own, 3..4 others'; the server's 24-byte
  // records) and the ancient weapons 1..40 (1..20 the own, 21..40 others';
  // its 25-byte records). A serial is the weapon's value word (0 = slot
  // free); the flags are, named: 2 restore powder used, ancient: 1
  // indestructible crystal; a bonus kind of 15 adds strength, 16 armour.
  // session/AttributeWeapons.h reads the records from their bytes (the
  // layout is in docs/formats.md) and writes their attribute lines; the
  // activity message fills them (handlers/role/AttributeWeaponMessages.h).
  struct TRaisedWeapon {
    uint16_t Serial = 0;
    int32_t OwnerId = 0;
    uint8_t NameIndex = 0;  // 1..6 into the named weapons' names
    uint8_t Flags = 0;
    uint8_t Attribute1Kind = 0, Attribute1Level = 0;
    uint8_t Attribute2Kind = 0, Attribute2Level = 0;
    uint8_t AttributePoints = 0;  // unspent, shown on the character sheet
    int16_t Durability = 0, MaxDurability = 0;
    int16_t Proficiency = 0;
    int16_t BaseStrength = 0;
    uint16_t SkillId = 0;  // the skill of attribute kind 11
  };
  struct TAncientWeapon {
    uint16_t ItemId = 0;
    uint16_t Serial = 0;
    uint8_t Attribute1Kind = 0, Attribute1Level = 0;
    uint8_t Attribute2Kind = 0, Attribute2Level = 0;
    uint8_t Flags = 0;
    int32_t OwnerId = 0;
    uint8_t AttributePoints = 0;
    int16_t Durability = 0, MaxDurability = 0;
    int16_t Proficiency = 0;
    int16_t BaseStrength = 0;
    uint16_t SkillId = 0;
  };
  // The NPC services' other records (nothing fills them yet): the shark
  // (present and its satiety) and the two guardian gods, the server's
  // 24-byte records (session/GuardianGods.h reads one from its bytes):
  //   0 the god's kind 1..6 (0: no god in the slot), 1 its level, 2..7 the
  //   points of its six effects, 8 its experience 0..100, 9 its devotion
  //   0..100, 10 the points it has left to distribute, 11 the offerings
  //   made to it (the flower value, at most 9), 12..19 the deposit value,
  //   a double (the date-time it was deposited at the shrine; above 0
  //   while it is deposited, 0 at home), 20..23 the possession value
  //   (not 0 while its possession runs).
  struct TGuardianEntry {
    static constexpr size_t kEffects = 6;
    uint8_t Kind = 0, Level = 0;
    std::array<uint8_t, kEffects> Points{};
    uint8_t Experience = 0, Devotion = 0;
    uint8_t AvailablePoints = 0;
    uint8_t Flowers = 0;
    double OfferingTime = 0;
    uint32_t Possession = 0;
  };
  static constexpr size_t kRaisedWeapons = 4;
  static constexpr size_t kAncientWeapons = 40;
  std::array<TRaisedWeapon, kRaisedWeapons + 1> RaisedWeapons{};
  std::array<TAncientWeapon, kAncientWeapons + 1> AncientWeapons{};
  // The two pet-boarding passes' records: the pass (item number - 37185) and
  // the end of the boarding (a date-time, 0 = none).
  // Least version: no server message fills BoardingRecords (the message that carries the passes' end times is not named); tests set them
  struct TBoardingRecord {
    uint8_t ItemOffset = 0;
    double EndTime = 0;
  };
  std::array<TBoardingRecord, 2> BoardingRecords{};
  uint8_t SharkPresent = 0;
  uint8_t SharkSatiety = 0;
  // Gods 1 and 2 at [1] and [2]; [0] is never used.
  std::array<TGuardianEntry, 3> Guardians{};
  // The selected god (1 or 2), set by the use of a god's token: the one the
  // god window shows and the offerings go to; 0 = none.
  uint8_t CurrentGuardian = 0;
  // The pet's items as the server last reported them, kept twice: for the
  // backpack storage 4 columns x 25 rows (place = column x 25 + row), for
  // the errands window 3 columns x 34 rows (place = column x 34 + row);
  // and the total weight of the pet's items.
  static constexpr int32_t kPetStorageColumns = 4, kPetStorageRows = 25;
  static constexpr int32_t kPetErrandColumns = 3, kPetErrandRows = 34;
  std::array<Rux_ItemType, 100> PetStorage{};
  std::array<Rux_ItemType, 102> PetErrandItems{};
  int32_t PetItemsWeight = 0;
  // The entries of the last pet-bank requests [97 1C] (put into the pet's
  // bag) and [97 1D] (taken out), and of the last pet errand [97 1E].
  std::string PetBankPutText;
  std::string PetBankTakeText;
  std::string PetErrandText;
  // Which window the next colour-ball card list opens: 0 the gift window,
  // 1 the card exchange.
  uint8_t CardListMode = 0;
  // --- Card collection -------------------------------------------------------------
  // The card album's two bit sets, filled by the server: the collection set
  // (6400 bits; card c of set s is bit 16 (s - 1) + c) and the claim set
  // (400 bits; bit s: the reward of set s was claimed). Bit n (from 1)
  // lives in byte (n - 1) div 8 under the mask 1 shl (n mod 8). A bit
  // number of 0 or beyond the set reads as not set, and setting it does
  // nothing.
  // The contest message's prize and flag codes (sub-code 151) load and set
  // them (handlers/contests/PrizeFlagMessages.h).
  static constexpr int32_t kCardFlagBits = 6400, kRewardFlagBits = 400;
  bool TestFlagBit(int32_t n) const;
  void SetFlagBit(int32_t n, bool on);
  bool TestClaimBit(int32_t n) const;
  void SetClaimBit(int32_t n, bool on);
  std::array<uint8_t, kCardFlagBits / 8> CardFlagBits{};
  std::array<uint8_t, kRewardFlagBits / 8> RewardFlagBits{};
  // The 40 event switches (switch 10: the daily-login reward was shown),
  // numbered like the card bits (CardCollectionFlags.cpp).
  static constexpr int32_t kSwitchBits = 40;
  bool TestSwitchBit(int32_t n) const;
  void SetSwitchBit(int32_t n, bool on);
  std::array<uint8_t, kSwitchBits / 8> SwitchBits{};
  // Five keyed values the server loads (key 5: the daily-login reward);
  // FindKeyedValue gives the first record with the key, or a zero record.
  struct TKeyedValue {
    uint8_t Key = 0;
    uint16_t Value = 0;
    bool operator==(const TKeyedValue&) const = default;
  };
  std::array<TKeyedValue, 5> KeyedValues{};
  TKeyedValue FindKeyedValue(uint8_t key) const;
  // The seven bytes of the prize and flag code 57, kept as they came.
  std::array<uint8_t, 7> PrizeCodeBytes{};
  // Whether the id is in HiddenTitleIds (no officer title over it).
  bool IsTitleSuppressed(int32_t id) const;
  // The crafting lists: 20 records of 25 bytes, a record in use when its
  // first 16-bit field is not 0.
  std::array<std::array<uint8_t, 25>, 20> CraftingList{};
  // The three champion records of the tournament (places 1, 2, 3): the
  // holder's name and the statue look byte (0-2); the appearance byte of
  // the map-2885 figure (kind 56666). Written by the tournament handler.
  struct TChampionRecord {
    std::string Name;
    uint8_t Look = 0;
  };
  std::array<TChampionRecord, 3> Champions{};
  uint8_t AppearanceByte = 0;
  TPlaceRanking PlaceRanking;
  // Twelve battle-grid cells the next race or bomb battle starts with.
  std::array<TPendingBattleCell, 12> PendingBattleCells{};
  // A scene entry cleared the walking groups: the scene-ready message
  // builds them again from the parties on the map.
  bool GroupRebuildDue = false;
  // Players over whom no sect officer title is shown (at most 200).
  std::vector<int32_t> HiddenTitleIds;
  // The two offering records (24 bytes each; byte 0 the occupied place, 0
  // empty; byte 11 the flower value out of 9; bytes 12-19 the time).
  static constexpr size_t kOfferingRecordBytes = 24;
  std::array<std::string, 2> OfferingRecords{};
  // The inviter of the open partner-invitation question.
  int32_t PendingPartnerInviter = 0;
  // Set while the own character is in a match (activity 71): listed
  // commands and dropping items are refused.
  uint8_t InMatch = 0;
  uint8_t TradeBlockFlag = 0;  // set while the safe-trade command may not run
  // Set before the auction window is closed by a scene change.
  bool AuctionLeaving = false;
  // The stage controller's input block: while set no battle NPC thinks.
  uint8_t InputBlocked = 0;
  // The stage controller's two reduced-cost switches, which the server turns
  // on and off in special battles: while either is on, the ultimate arts
  // and their items cost a tenth.
  uint8_t ReducedCostFirst = 0, ReducedCostSecond = 0;
  // The eight headquarters (1..8 at [1..8]): the holy beast's line (1 日,
  // 2 月, 3 星; 0 while it is not upgraded), its level (1-5), feed value and
  // look. The contest messages set the line and level (169 sub-code 51) and
  // the feed value (53, 54); the look follows from them (HolyBeastLook,
  // session/HolyBeastRecords.h).
  // Entry i (1..8) is also guardian-beast record i - 1 of the headquarters
  // zone (0 "玄武" .. 7 "灵蛇", the order of the headquarters): its level,
  // figure look and war status (0 none; 1, 2, 3 label in red, white, blue).
  struct THeadquartersRecord {
    uint8_t BeastLine = 0;
    uint8_t Level = 0;
    int32_t FeedValue = 0;
    int32_t BeastLook = 0;
    // Least version: no message sets GuardianStatus yet (the guardian-beast status messages are not handled); tests set it
    uint8_t GuardianStatus = 0;
  };
  std::array<THeadquartersRecord, 9> HeadquartersRecords{};
  // What the own character's last feeding gave (169 sub-codes 53 and 54);
  // the organisation rank chart shows it as the beast's feeding figure.
  int32_t LastFeedContribution = 0;
  // The sea headquarters' holy beast as its last state (194 sub-code 4)
  // gave it: the level and the state's second value, -1 while no state
  // arrived; the rank chart asks for it ([A6 04]) while it is -1.
  uint8_t SeaBeastLevel = 0;
  int32_t SeaBeastFeedingValue = -1;
  // The level byte (1..5) of the eight siege structure records (1..8 at
  // [1..8]): records 1..5 for the looks 44003, 44004, 44005, 44007, 44006,
  // records 6..8 for 41391..41393. The level moves the structure's figure
  // on the battle field (TVH::StructureDrawOffset); 0 is no level.
  // Least version: no message sets SiegeStructureLevels yet (the siege structure messages are not handled); tests set them
  std::array<uint8_t, 9> SiegeStructureLevels{};
  // A sparring invitation waits for the other player's answer (its answer
  // or the battle presses the countdown dialog's Cancel and clears it).
  uint8_t WaitingForAnswer = 0;
  // Another player's sparring question is open in the countdown dialog
  // (set when it is asked, cleared when it is answered or runs out).
  // Least version: the ends of a pending challenge reported by the server (a sparring battle's start, a refusal, a withdrawal) do not press the dialog's No yet; its own answer clears the flag
  uint8_t ChallengeDialogOpen = 0;
  // The player who asked to become the own character's apprentice.
  int32_t ApprenticeRequester = 0;
  // The master whose offer the apprentice's teaching page shows and
  // answers ([99 11] carries the id), his name for the invitation line,
  // and his sect's ten traits (毒, 医, 刀, 剑, 拳掌, 鞭, 棍, 刺术, 暗器, 枪)
  // with whether they have been received.
  // A master's offer (185/17) sets the id and name, 185/28 the traits.
  uint32_t MentorId = 0;
  std::string MentorName;
  bool SectTraitsKnown = false;
  std::array<int16_t, 10> SectTraits{};
  // The organisation leader who asked for the last merger.
  int32_t OrgMergeLeader = 0;
  // The own pet shark's record as the server sends it whole (74 bytes:
  // name as length byte and 16 bytes at 0, four attribute bytes at 21,
  // fullness 25, training degree 27-28, its further value 29, trainings
  // today 32, games today 33, a double at 54), zero when none; and the three
  // values of the shark message 52, carried unchanged.
  static constexpr size_t kSharkRecordBytes = 74;
  std::array<uint8_t, kSharkRecordBytes> SharkRecord{};
  std::array<uint16_t, 3> SharkValues{};
  // The look the guessing event gives a wrong guesser.
  uint16_t GuessLook = 0;
  // The own guise that waits for its 5-second cursor action (184/150 with
  // the deferred flag); the action's end applies it.
  uint16_t PendingGuiseCode = 0;
  // The naming key kept between the child-naming question and its answer.
  uint16_t ChildNamingKey = 0;
  // Set while a jade's effect lasts (another jade is refused meanwhile).
  uint8_t JadeEffect = 0;
  // The slowing state of effect 27173: 1 while the effect runs (the own
  // fighter's move range is then halved); and the own fighter's move range
  // before the battle's start values halved it.
  // The own character's look piece 27173 switches it (OnLookPieceChanged).
  uint8_t SlowEffectOn = 0;
  uint8_t UnhalvedMoveRange = 0;
  // Picture ids of the stall signs "vendor03" and "vendor04", loaded with
  // the game stage's pictures.
  int32_t VendorSignPicture1 = -1;
  int32_t VendorSignPicture2 = -1;
  // The own house, read by the house authorisation prompt.
  TOwnHouseRecord OwnHouseRecord;
  // The own inner pill, from the resource-area message's pill rows.
  TInnerPill InnerPill;

  // --- Walk pacing ----------------------------------------------------------------------
  uint32_t LastWalkTime = 0;
  bool PendingWalk = false;
  int32_t PendingWalkX = 0;
  int32_t PendingWalkY = 0;

 private:
  void SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
};

// The session; made and freed with the stage controller.
extern TGameSession* Session;

// The requests that go with a step of the session's records: the model
// routines around their builders (requests/Tqo_MsgSender.h). Each sends
// nothing without the message sender; the session may be missing.
//
// A move step [07 01]; once accepted it is the walk target, and the pending
// walk is dropped.
void RequestMoveStep(int32_t x, int32_t y, int32_t direction);
// The pet-bank request; the entries of a put (28) or a take (29) are kept
// first, for the reply's handler.
void RequestPetBank(int32_t kind, const std::string& entries, int32_t amount);
// The pet errand [97 1E]; once accepted, the entries of kinds 1..5 are kept
// for the reply's handler.
void RequestPetErrand(int32_t kind, int32_t player, const std::string& entries);

// What model steps ask of the session controller; the stage controller
// sets them when it is made and clears them when it goes.
struct TStageHooks {
  // The automatic quit: logs out and closes the game.
  THook<void()> QuitGame{"StageHooks.QuitGame"};
  // The player quits through the system menu (the client closes itself).
  THook<void()> RequestQuit{"StageHooks.RequestQuit"};
  // The scene change is complete (the scene controller's ready step).
  THook<void()> SceneReady{"StageHooks.SceneReady"};
  // Whether the game stage runs.
  THook<bool()> InGameStage{"StageHooks.InGameStage"};
  // The system buttons are shown (true) or hidden at the end of the frame.
  THook<void(bool show)> SysButtonsLater{"StageHooks.SysButtonsLater"};
  // A left mouse-down at (x, y) on system button `tag` (0..4), as the
  // battle's commands 12-15 press them.
  THook<void(int32_t tag, int32_t x, int32_t y)> PressSysButton{"StageHooks.PressSysButton"};
  // Whether a text the player typed may be sent (the chat text check: no
  // control characters, no reserved name, no dirty word).
  THook<bool(const std::string& text)> CheckChatText{"StageHooks.CheckChatText"};
};
extern TStageHooks StageHooks;
