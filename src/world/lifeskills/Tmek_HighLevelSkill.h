#pragma once
// The advanced-skill object of the own character (one instance; the scene
// controller's CreateWorld makes it with the world). It runs the automatic
// work at a resource zone: StartWork, the continue step every 8000 ms while
// the energy lasts (the cursor's action-complete step of kind 63), StopWork
// by a press on the map or for lack of energy, and the server's work results
// with their notices (HandleWorkResult); it holds the tool tests of the
// work (reach, energy, the tool that suits a zone, a spare tool from bag 3)
// and the tier rules over the own character's 16 advanced-skill records
// (Tqo_Role::SecondTierSkills). The advanced tools' skill tests, the
// prospecting and restore lists, the repair target's pick and the bag
// counts of the book exchanges are HighLevelSkill_Tools.cpp, the zone
// worker's pick HighLevelSkill_Workers.cpp, the advanced equipment totals
// and their inventory panel HighLevelSkill_Bonuses.cpp, the practices with
// books and practice items, their repetition and results
// HighLevelSkill_Practice.cpp. It also keeps the state other
// windows park here: the chat log's craft-skill status line, the 17 pill records of the
// shortcut use, the porter, the logistics lists and the furnace.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct Surface16;
}

struct TAdvancedRecord;

class Tmek_HighLevelSkill {
 public:
  // --- State of the work and the records (in this order) ------------------------------
  // The work state: 1 idle; 0 working with a tool (a tool suited the
  // clicked zone); 2 seed planting armed; 3 during a special item use (set
  // and cleared around one call by the inventory). The farm-plot readers
  // read 2 and 3 for the hoes that fit the own plot.
  static constexpr uint8_t kWorking = 0, kIdle = 1, kPlanting = 2, kItemAction = 3;
  uint8_t State = kIdle;
  void SetState(uint8_t state) { State = state; }
  uint8_t WorkKind = 0;    // zone kind of the zone worked: 1 lumbering, 2 fishing, 3 mining, 4 no tool
  uint16_t WorkZone = 0;   // object id of the zone worked
  // Index + 1 of the advanced-skill record the last work or practice result
  // updated (0 after stopping); the chat log shows it for 10 s.
  uint8_t RaisedSlot = 0;
  uint8_t PractisedRecord = 0;  // index + 1 of the record a book practice matched; 0 after stopping
  uint32_t RaisedTime = 0;      // game clock of the last update of a record by a result
  // The repair flags: the own character asked another (or itself) to repair,
  // and the item repaired is its own.
  uint8_t IsRepairer = 0;
  uint8_t RepairsOwnItem = 0;
  // The practice timer: game clock of the last practice request (the start
  // of a practice book's work); 0 while no practice runs.
  uint32_t WorkStart = 0;
  // The restorable equipment, one entry a line of the restore list (at most
  // 500), and the index of the entry chosen last.
  struct TRestoreEntry {
    uint16_t ItemId = 0;
    uint16_t Value = 0;   // bag slot word
    uint16_t Recipe = 0;  // recipe number of the item
    uint8_t Byte = 0;     // bag slot byte
    uint16_t Level = 0;   // required level of the recipe
    std::string Name;
  };
  static constexpr size_t kRestoreEntries = 500;
  std::vector<TRestoreEntry> RestoreEntries;
  // The advanced equipment totals: 日攻, 日防, 月攻, 月防, 星攻, 星防, 攻,
  // 防, 冰攻, 冰防.
  std::array<int32_t, 10> Totals{};
  // The porter hired to carry items (its mode byte), the three materials it
  // stores (item id, slot word, slot byte each) and its timer; maps that ban
  // porters dismiss it.
  struct TAutoEntry {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };
  std::array<TAutoEntry, 3> PorterEntries{};
  uint8_t PorterHired = 0;
  int32_t PorterValue = 0;
  // --- Logistics centre, strong box and porter (the storage lists) ------------------
  // The bank list of the own items that may go into the logistics centre
  // (at most 100, filled by the server's list of them), another player's
  // logistics centre (at most 500, with its owner WithdrawalOwner), the
  // players who authorised the own character to collect (at most 20 names
  // of 16 bytes), the strong box owned and the porter's storage way (1
  // bank, 2 strong box).
  struct TLogisticsEntry {
    uint16_t ItemId = 0;
    int32_t Count = 0;
    std::string Name;
    uint32_t Key = 0;  // the record's item id and second value, sent back with a transfer
  };
  static constexpr size_t kLogisticsEntries = 100;
  static constexpr size_t kForeignDepotEntries = 500;
  static constexpr size_t kAuthorisers = 20;
  std::vector<TLogisticsEntry> DepositCandidates;
  std::vector<TLogisticsEntry> OtherLogistics;
  std::vector<std::string> Authorisers;
  // The express delivery's pending action for the reply: 1 authorise a
  // player to collect, 2 withdraw such an authorisation, 3 list the
  // authorised players.
  uint8_t ExpressKind = 0;
  // The alchemy furnace's loop (HighLevelSkill_Furnace.cpp holds its
  // rules; the furnace window runs it): the compositions still to run, the
  // product chosen, the list row 1..6 chosen last, and a merchant
  // character's servant hired, with which batches run on money instead of a
  // count. The loop lives here so that a new scene or a reconnection can
  // take it up again.
  int32_t FurnaceCount = 0;
  uint16_t FurnaceProduct = 0;
  uint8_t FurnaceRow = 0;
  uint8_t ServantHired = 0;
  // The practice under way (HighLevelSkill_Practice.cpp; the resume record
  // keeps and restarts these): the life skill 0..10 of a life-skill
  // practice, the third-tier skill book in use (63182..63511, 0 for none)
  // and the band flag of the life-skill practice (0 levels 30..70, 1 levels
  // 71..100).
  int32_t PracticeSkill = 0;
  int32_t PracticeBook = 0;
  int32_t PracticeLevel = 0;
  // The buff of items 58372-58383: its name and whether it works.
  std::string BuffName;
  int32_t BuffActive = 0;
  uint8_t Owl = 0;  // the owl's errand: 1..3 while it is out, 4 after it was called back
  std::array<uint32_t, 4> BoostTimers{};
  std::array<uint8_t, 4> BaseBonusLevels{};
  // The 17 pill records (item, serial, key, active value: not 0 while the
  // pill works); the shortcut use stores a pill it sends here.
  struct TPillRecord {
    uint16_t ItemId = 0;
    uint16_t Serial = 0;
    uint8_t Key = 0;
    int32_t Active = 0;
  };
  static constexpr size_t kPillRecords = 17;
  std::array<TPillRecord, kPillRecords> Pills{};
  int64_t EffectExpiry = 0;  // expiry date-time of the thirteenth record; 0 none
  uint32_t ExpiryClock = 0;  // game clock of the server's last expiry message

  // --- The work cycle -------------------------------------------------------------------
  // Unless the kind is 4: the own action state busy (2) and the notice
  // "工作中... 自动做进阶技能启动"; then the work step [A0 04] with action 1.
  // The zone kind 4 is worked without a tool: its callers pass 0 for the
  // tool id, slot word and slot byte.
  void StartWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord, uint8_t slotByte);
  // The work step with action 2.
  void ContinueWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord, uint8_t slotByte);
  // The own action state idle, the work step with action 3, state 1, the
  // last result and practised records 0, cursor kind 0 with its tool-click
  // flag cleared, the scene's action flag cleared, and "工作结束".
  void StopWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord, uint8_t slotByte);
  // StopWork with the work's own values and the tool in hand.
  void StopCurrentWork();
  // The cursor's action-complete step of kind 63 (8000 ms after the action
  // start): with the energy the action starts again and the work goes on;
  // without it the work stops with "(精力不足)好..累..喔....".
  void WorkStepDue();
  // A press on the map that no world object took, in scene mode 0 while
  // working: the work stops.
  void MapPressed();
  // A work result (message 189 sub-code 6; the fields after the sub-code):
  // 16-bit item id, amount, grade, kind, level byte, 32-bit experience. An
  // amount 0 tells the work kind's failure notice; any other "得到 " and the
  // item's name (at most 69 bytes), and the bags gain the amount. The first
  // record of the kind and grade takes the level and experience and becomes
  // the last result record. A result shorter than 10 bytes is a protocol
  // error (TProtocolError) and changes nothing.
  void HandleWorkResult(const std::string& fields);
  // The advanced-skill records (message 189 sub-code 4): 8-byte records
  // (grade, kind, 16-bit level, 32-bit experience), record n into entry n,
  // at most 16; the entries after the last record received are emptied. A
  // trailing part shorter than a record is a protocol error and changes
  // nothing.
  static void SetAdvancedRecords(const std::string& records);
  // Whether a tool suits a zone kind: axes 1, rods 2, picks 3.
  static bool MatchesWorkKind(int32_t toolId, int32_t zoneKind);
  // The reach of a held tool in squared pixels: axes and picks 12800, rods
  // 32400, any other item 32800; 0 for no tool.
  static int64_t WorkReach(int32_t toolId);
  // Whether a screen point lies within the held tool's reach of the own
  // character (squared distance in 64 bits); always true with no tool held.
  bool InWorkRange(int32_t x, int32_t y) const;
  // 精 ≥ 30 − (臂力 + 根骨) div 8.
  static bool HasWorkEnergy();
  // The first bag-3 slot holding the tool: its slot word and byte become the
  // tool in hand's (the tool id too), true; false when none holds it.
  static bool SelectBagTool(uint16_t toolId, uint16_t& slotWord, uint8_t& slotByte);
  // The first record of the kind and grade; nullptr when none and for
  // kind 0, which marks an empty record.
  static const TAdvancedRecord* FindAdvancedRecord(int32_t kind, int32_t grade);
  // The work tier of an advanced-skill level: 0 for 0, level / 5 + 1 for
  // 1-29, (level - 30) / 3 + 7 for 30-95, 30 for 100 and 29 otherwise.
  static int32_t WorkTier(int32_t level);
  // Whether the first advanced-skill record of the kind and grade has a
  // level other than 0 and a work tier of at least `rank`.
  static bool FindWorkSkillEntry(int32_t rank, uint8_t kind, uint8_t grade);
  // Whether some record of the kind has an accepted grade and at least the
  // level: grade codes 21-23 mean grades 1-3, 20 and 24 any grade, any other
  // code the grade itself.
  static bool HasSkillLevel(int32_t gradeCode, int32_t kind, int32_t level);
  // The advanced skill test of a recipe from its first skill requirement:
  // grade code = id div 10000, skill = (id mod 1000) div 10 + 1, passing
  // when HasSkillLevel(grade code, skill, level) holds.
  static bool HasAdvancedSkill(int32_t firstRequirement, int32_t firstLevel);

  // Least version: no message names the worked target (WorkTarget, TargetKind, ResourceCode, SkillByte) that the chat window's work line reads, nor the work pills in effect (PillFlags, PillCounts)
  // --- The chat log's craft-skill status line ----------------------------------------
  int32_t WorkTarget = 0;   // not 0 while working
  uint8_t TargetKind = 0;   // 0 second-tier skill, 1 refining, 2 gathering
  uint8_t WorkSkill = 0;    // kind 0: the second-tier slot + 1
  int16_t ResourceCode = 0;  // kind 2: the resource worked, 0 none
  uint8_t SkillByte = 0;     // kind 2 without a resource: the first-tier skill (0-10)
  uint8_t DoubleProficiency = 0;  // 1-4 while proficiency counts double
  uint8_t FoodKept = 0;   // the bread that keeps food for a day
  uint8_t DrinkKept = 0;  // the water that keeps drink for a day
  // The character owns a strong box (the child's resources may go there).
  uint8_t HasStrongBox = 0;
  uint8_t PorterStorage = 0;

  // The automatic work the resume record keeps and restarts.
  uint8_t AutoOn = 0;    // the automatic work runs
  uint8_t AutoMode = 0;  // 1 or 2
  TAutoEntry AutoEntries[3] = {};
  // The practice mode: 0 a practice book (or the advanced work), 2 a
  // life-skill practice or a third-tier skill book.
  static constexpr uint8_t kBookPractice = 0, kSkillPractice = 2;
  uint8_t Step = 0;
  // The owl is at home (0 while it is out); the owl menu reads and keeps it.
  uint8_t OwlAtHome = 1;
  uint8_t WorkMode = 0;  // the work-mode flag: the roaming monsters act sooner
  uint8_t Running = 0;   // the advanced work runs (StartWork to StopWork)

  // The quantity answers of the deposit and the other player's list (entry
  // = the list dialog's chosen entry): -1, 0 or Cancel go back to the list;
  // more than the entry's count is refused with "您没有那么多 " + name +
  // " 请重新输入" and the list again; otherwise the entry's key and the
  // number become the pending request and name + "请问您愿意储存吗" asks for
  // DepositConfirmed or WithdrawConfirmed.
  void DepositQuantityAnswer(bool ok, int32_t number);
  void OtherQuantityAnswer(bool ok, int32_t number);
  // The list again; on yes with more than 9999 money [9E 29] + the pending
  // key (32-bit) and quantity (16-bit), with less "金钱不够 交易失败".
  void DepositConfirmed(bool ok);
  // As DepositConfirmed with [9E 2E] + WithdrawalOwner + the pending request.
  void WithdrawConfirmed(bool ok);
  // The name prompts of the authorised-names message: on OK the own
  // character's name (as the players directory knows it) is refused with
  // "不能授权给自己"; any other name goes out as [9E 2B 01] (authorise) or
  // [9E 2B 02] (revoke) + name, and ExpressKind becomes 1 or 2.
  void AuthoriseNameEntered(bool ok, const std::string& name);
  void RevokeNameEntered(bool ok, const std::string& name);
  uint32_t PendingKey = 0;
  uint16_t PendingCount = 0;
  int32_t WithdrawalOwner = 0;  // the player whose logistics list OtherLogistics is

  // --- The alchemy furnace (HighLevelSkill_Furnace.cpp) ------------------------------
  static constexpr int32_t kFurnaceRows = 6;
  static constexpr int32_t kServantFurnaceRows = 4;  // a servant composes rows 1..4 only
  static constexpr uint8_t kToolAlchemy = 1, kPillAlchemy = 2;
  // The alchemy level row 1..6 needs (1, 6, 26, 51, 76, 100); 0 outside.
  static int32_t FurnaceRowLevel(int32_t row);
  // The money a hired servant needs for row 1..4 and the own alchemy kind
  // (tools 220, 220, 320, 320; pills 340, 370, 420, 470); 0 where a servant
  // may not compose (rows 5 and 6, another row or kind).
  static uint32_t FurnaceServantMoney(int32_t row, int32_t kind);
  // Whether the own money reaches the servant's amount for the row and the
  // own kind (compared unsigned); false where a servant may not compose.
  static bool FurnaceServantCanPay(int32_t row);
  // The virtual treasure of row 1..6: 61537 + row for tools, 61531 + row for
  // pills; 0 for another row or kind.
  static uint16_t FurnaceProductOf(int32_t row, int32_t kind);
  // The loop ends: no composition left, cursor kind 0 and the action mode
  // off.
  void StopFurnace();

  // --- Pills ---------------------------------------------------------------------
  // Whether record n (0-16) is active; false for any other n.
  bool PillActive(int32_t n) const { return n >= 0 && n < static_cast<int32_t>(kPillRecords) && Pills[static_cast<size_t>(n)].Active != 0; }
  // What record n is for, the same for the inventory and the shortcut bar:
  // its item (0: none of its own), the kind byte of the [9E 50] request that
  // starts it (0: the server is not asked), the notice while it works and
  // the notice when it starts (empty for 15 and 16).
  struct TPillEntry {
    uint16_t Item;
    uint8_t RequestKind;
    const char* Working;
    const char* Started;
  };
  static const std::array<TPillEntry, kPillRecords> PillEntries;
  // The record of the item's pill; -1 for an item without one.
  static int32_t PillOfItem(uint16_t item);
  // The notice of record n while it works; "" for n outside 0-16.
  static const char* PillWorkingText(int32_t n);
  // Record n keeps the instance (its active value stays); nothing for n
  // outside 0-16.
  void KeepPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key);
  // Record n keeps the instance and works from `start` (game clock): the
  // pills the client starts itself. Nothing for n outside 0-16.
  void StartPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key, int32_t start);
  // Record n keeps the instance and [9E 50] asks the server to start it:
  // the record's kind, 01, the item and serial (16-bit little-endian) and
  // the key. Nothing for n outside 0-16 or a record without a kind.
  void SendPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key);
  uint8_t ProficiencyMode = 0;  // 1-4 while a doubled-proficiency pill works
  // The flags of the pills 28216-28218 and 28282 (set while one works) and
  // the count bytes of the pills 28219-28221 (at most two eaten).
  std::array<uint8_t, 4> PillFlags{};
  std::array<uint8_t, 3> PillCounts{};
  // Pills 28216-28218 and 28282 (flags 0-3): while the item's flag is set
  // its notice ("烈日丹药效中..." ...), else [9E 4A] with the kind 1-4 and 01.
  // True when the request was made; false for another item.
  bool SendSunMoonPill(uint16_t item);
  // Pills 28219-28221: with two of the item eaten "只能吃两颗唷", else
  // [A6 09] with 1-3. True when the request was made; false for another
  // item.
  bool SendCountedPill(uint16_t item);

  // --- Advanced equipment bonus totals (HighLevelSkill_Bonuses.cpp) ----------------
  // Indices into Totals: series 1..3 (日, 月, 星) attack at 2 (s - 1), defence
  // at 2 (s - 1) + 1; then 攻, 防, 冰攻, 冰防.
  static constexpr size_t kPlainAttack = 6, kPlainDefence = 7, kIceAttack = 8, kIceDefence = 9;
  static constexpr size_t SeriesAttack(int32_t series) { return static_cast<size_t>(2 * (series - 1)); }
  static constexpr size_t SeriesDefence(int32_t series) { return static_cast<size_t>(2 * (series - 1) + 1); }
  // The first eight totals from the nine equipment places: the items'
  // effect codes (47, 48, 2101-2602), the grade bits of transfer-class-11
  // items (ApplyGradeBits with the flag), the two seven-piece sets (+400 and
  // +30 to each defence series), the held items 58396-58398 (one series
  // +100) and 58404-58406 (each defence series +200, +250, +300) and
  // AddSkillAndTimerBonuses. Sums run in 64 bits and are stored saturated.
  void SumEquipmentBonuses(uint8_t removeFlag);
  // The object recomputes the totals through the own character's bonus hook
  // (world entry, equipping and taking off) while it exists.
  Tmek_HighLevelSkill();
  ~Tmek_HighLevelSkill();
  Tmek_HighLevelSkill(const Tmek_HighLevelSkill&) = delete;
  Tmek_HighLevelSkill& operator=(const Tmek_HighLevelSkill&) = delete;
  // One item's grade bits (depth in bits 2-3, stones in 12-15, 8-11 and 4-7)
  // into the attack series of a weapon (kind below 10) or the defence series
  // of armour (kinds 10-17); flag 1 subtracts and then sets every negative
  // series total to 0. Other kinds and items without a record: nothing.
  void ApplyGradeBits(uint16_t itemId, uint16_t grade, uint8_t removeFlag);
  // The defence series' share of the worn parry art 3827, 4010, 4018-4021
  // or 4247 above level 100, of the worn inner art 2202, 3843 or 4023-4032,
  // of the boost timers 1-3 (+200 each) and of base levels 1-3 (× 100).
  void AddSkillAndTimerBonuses();
  // 冰攻 and 冰防: the places' effect codes 2501/2601 and 2502/2602, a held
  // 37147 (+100), boost timer 4 (+200), the ice grade bits of the places
  // (stopped, base level 4 included, by a worn 11179, 12180, 13104, 14094,
  // 15118 or 18119) and base level 4 × 50.
  void SumSpecialBonuses();
  // SumEquipmentBonuses(0) then SumSpecialBonuses: what every change of the
  // equipment or of the held bonus items runs.
  void RecomputeBonuses();
  // The item ids whose holding changes a total (37147, 58396-58398,
  // 58404-58406).
  static bool IsHeldBonusItem(uint16_t itemId);
  // Byte pairs (number 1-4, level) into BaseBonusLevels; other numbers are
  // skipped, an odd last byte is ignored.
  void SetBaseBonusLevels(const std::string& pairs);
  // The bonus of a skill's level (0 when not learned): 150/210/240/270/300
  // for 4127 and 4130, 50/70/80/90/100 for other skills, for the levels
  // 70-100, 101-130, 131-160, 161-199 and 200; 0 below 70 and above 200.
  static int32_t SkillLevelBonus(uint16_t skillId);
  // The panel of the totals in the inventory window at (left, top): page 1
  // the first layout, else the second with the bag button shown and the
  // third without it; a standing battle formation (412701, 412801, 413001)
  // raises the values it shows.
  void DrawBonusPanel(const platform::Surface16& target, int32_t left, int32_t top, uint8_t page,
                      uint8_t buttonVisible) const;

  // --- Tools, prospecting, restoring and repair targets (HighLevelSkill_Tools.cpp) ---
  // The work code of an advanced tool (45201-45306, 45308-45358): the item
  // id when the character has the record the tool needs (a kind and grade,
  // any grade 1-3 of a kind, or one of two or three kinds for the repair
  // and restore tools), else 0; 0 for every other id, 45248-45250 among
  // them (no record stands for them).
  int32_t WorkToolCode(int32_t item) const;
  // Whether a third-tier tool (45401-45440; 45421-45440 repeat 45401-45420)
  // is usable: its third-tier skill's level is not 0 (45416 and 45436 ask
  // tailoring, sword casting or the craftsman, any one); false outside.
  bool CanUseWorkTool(int32_t item) const;
  // The prospecting list of a resource kind and grade: as many names of
  // the kind's list as the work tier of its record (fishing: the first
  // fishing record whatever the grade asked) in the shared list dialog;
  // without a record or at level 0 the notice "此进阶技能等级不足 无法探勘".
  void Prospect(int32_t kind, int32_t grade);
  // The restore list of a restore tool (45227-45229, 45282-45284,
  // 45334-45336): the command panel keeps the tool; bag 1's weapons and
  // bag 2's garments numbered in the tool's window (501-530, 601-630,
  // 701-730) whose recipe level a smelting (bag 1) or weaving (bag 2)
  // record of the tool's grade reaches, at most kRestoreEntries, into
  // RestoreEntries and the shared list dialog; none: the notice
  // "根据你的等级目前无适合物品可还原".
  void ShowRestoreItemChoice(uint16_t item, uint16_t serial, uint8_t key);
  // The repair tools' map click: on a map character (not another one in a
  // team: "对方在组队状态下,无法邀请") the repairer flag is set, the
  // own-item flag set on the own character and cleared on another, and
  // [A0 0B] invites the character with the command panel's tool.
  void PickRepairTarget();
  // Bag 3 holds at least 15 (mode 1) or 20 (mode 2) slots of book
  // fragments (ids 56000-56999); false for other modes.
  bool CountFragments(int32_t mode) const;
  // The bag-3 slots holding the item.
  int32_t CountItemSlots(uint16_t item) const;
  // At least 20 bag-3 slots hold secret books (57001-57499).
  bool HasTwentyPages() const;
  int32_t SelectedRestoreEntry = 0;
  // The books of the binding list, one a line (0: none), and the binding
  // mode (1 secret books, 2 canons).
  static constexpr size_t kBookListSize = 245;
  std::array<uint16_t, kBookListSize> BookList{};
  uint8_t BindingMode = 0;

  // --- Resource-zone workers (HighLevelSkill_Workers.cpp) --------------------------
  // The map click after the permit button of the zone's worker window
  // (cursor kind 6): the known player under the mouse, other than the own
  // character, is permitted to work in the zone the command panel
  // remembered ([A0 03] + zone + character id), unless it already holds one
  // of the zone's four worker slots ("此人已被授权在此资源区工作") or all four
  // are taken ("授权人数已满"). The slots change only with the server's next
  // worker list. Anything else under the mouse, or no such zone on the
  // map, does nothing.
  void PickPermittedWorker();

  // --- Timed upkeep (HighLevelSkill_Upkeep.cpp) -------------------------------------
  // Once a frame in the world's scene modes, in this order: the porter
  // (PorterValue is its timer) renews its time after more than 5000 ms and
  // stores 50 of each of its materials that fills at least 50 unlocked bag
  // slots (the bank's storage request with PorterStorage 1, [99 25]
  // otherwise; "脚夫正在帮你存放东西" each); the practice step while
  // WorkStart runs, else a practice cursor (kind 88) is put back; the in-use
  // reminder (BuffName, BuffActive its time) every more than 600000 ms; the
  // boost timers after 1200000 ms ask the server to end them ([9E 4A] +
  // number + 02) until its end message clears them, at most once a second
  // each; the effect records (Pills, Active their start) end after their
  // durations: 1-12 with [9E 50] + entry + 02 + five zero bytes and their
  // end notice, 14 and 15 silently, 16 and 17 with an empty notice, 13 when
  // the local date-time passes EffectExpiry (milliseconds since 30 Dec
  // 1899, as NowMs64) with its notice and no request.
  void Tick();
  // One porter batch of `count` pieces of the entry's item: the bank's
  // storage request with PorterStorage 1, [99 25] + item + extra + key +
  // count (16-bit) otherwise; then "脚夫正在帮你存放东西".
  void SendPorterBatch(const TAutoEntry& e, int32_t count);
  // Game clock of each boost timer's last end request (0: not asked yet).
  std::array<uint32_t, 4> BoostEndAsked{};
  // The server's in-use item: its name (at most 69 bytes) becomes BuffName,
  // the reminder starts now and the notice name + " 使用中" shows; item 0
  // clears both without a notice.
  void SetItemInUse(uint16_t item);
  // A boost (1-4) started or ended by the server: its timer (the game clock
  // or 0), its notice, and the totals summed again, where a running boost
  // 1-3 adds 200 to the sun, moon or star defence and boost 4 to the ice
  // defence. Another number is a protocol error (TProtocolError).
  void BoostChanged(int32_t boost, bool started);
  // An effect entry (1-17) started or ended by the server: a start of one of
  // 2-5 first stops all four, then the entry works from now with its start
  // notice; an end clears the entry with its end notice.
  // Another number is a protocol error (TProtocolError).
  void EffectChanged(int32_t entry, bool started);
  // The players the own logistics centre authorises (the server's list).
  static constexpr size_t kAuthorisedNames = 5;
  std::array<std::string, kAuthorisedNames> AuthorisedNames{};

 private:
  void TickPorter(uint32_t now);
  void TickPractice();
  void TickReminder(uint32_t now);
  void TickBoosts(uint32_t now);
  void TickEffects(uint32_t now);
  void AskTransfer(const std::vector<TLogisticsEntry>& list, bool ok, int32_t number,
                   void (Tmek_HighLevelSkill::*confirmed)(bool));

 public:
  // --- Practice with books and practice items (HighLevelSkill_Practice.cpp) ---------
  // Every practice start that passes its tests shows the practice cursor
  // (kind 88, "cursor\Cur29_02.ani", action mode on) and makes the own
  // character busy; every refusal is a notice and clears the practice timer
  // (WorkStart). The inventory has set WorkStart to the game clock and kept
  // the item in the command panel before it calls these.
  static constexpr int32_t kPracticeCursor = 88;
  // An advanced-skill practice book (58679..58900, each naming a kind, a
  // grade and a band L whose levels 10 L - 9 .. 10 L it practises): the
  // practice mode becomes 0; the first record of the kind and grade must
  // exist ("你尚无此进阶技能") and lie in the band ("修练书的等级不符"), the
  // energy must be at least 40 ("精不足 无法修炼"); then [A0 06] + grade +
  // kind. Also the repeat of a running book practice.
  void PracticeFromBook(uint16_t id);
  // A life-skill practice item (58901..58922): energy above 39, the life
  // skills' total below 400 ("已超过技能修练等级"), the item's band
  // (CheckLifeSkillBook, "修练技能等级不符"); then mode 2 and [9E 31] + skill
  // + band flag. A third-tier skill book (63182..63511) goes to
  // PracticeSkillBook.
  void PracticeLifeSkill(uint16_t id);
  // 58901 + a practises life skill a at levels 30..70 (band flag 0), 58912 +
  // a at 71..100 (band flag 1); on success the skill and the band flag are
  // kept. False for any other id.
  bool CheckLifeSkillBook(uint16_t id);
  // A third-tier skill book: energy above 24 and the level test of the
  // book's number on its third-tier skill; then mode 2, the book kept and
  // [9E 59] + the 16-bit id.
  void PracticeSkillBook(uint16_t id);
  // The repeat test of a skill book (the same tests); a failure clears the
  // practice timer and the book.
  bool CanContinueSkillBook(uint16_t id);
  // The third-tier skill (0..10) a skill book practises and the levels its
  // book number asks; false for ids outside 63182..63511.
  static bool SkillBookNeeds(uint16_t id, int32_t& skill, int32_t& lowest, int32_t& highest);
  // The repeat interval of a skill book by its series (20000, 15000, 5000
  // ms); 0 for ids that are no skill book.
  static uint32_t SkillBookInterval(int32_t id);
  // The upkeep's practice step, once a frame: while the practice timer runs
  // the practice repeats on its interval (a skill book by its series after
  // CanContinueSkillBook, [9E 58] + the id's low byte; a life-skill practice
  // every 8000 ms with [9E 30] + skill; a practice book every 8000 ms by
  // PracticeFromBook with the command panel's item). With the timer at 0 a
  // practice cursor left showing is put back and the character idles.
  void ContinuePractice();
  // A practice result (message 189 sub-code 19; the fields after the
  // sub-code): 16-bit item, 16-bit extra, count, grade, kind, new level,
  // 32-bit signed experience. A gained item is told ("得到 " + name, at most
  // 69 bytes) and added; a result of 5 bytes or less ends there. One
  // shorter than 5 bytes, or longer but cut before the end of its
  // experience, is a protocol error (TProtocolError) that changes nothing.
  // With an item the record of the kind and grade takes
  // the level and experience; without one the crafting practice's pending
  // flag decides: clear "合成失败"; else below level 100 the rise in level
  // ("等级上升" + n) and experience ("经验值上升" + n), or "练习技能", and
  // the record updated; at 100 "技能等级已是最高级，无需再练习". Both clear
  // the flag (a grade without a record leaves it).
  void ShowPracticeResult(const std::string& fields);
  // A practice's progress (message 189 sub-code 8): grade, kind, level
  // byte, 32-bit experience, 16-bit energy. The first record of the grade
  // and kind takes level and experience; the energy is set; below 40 the
  // practice stops with "精不足 无法修炼"; with a cursor kind showing
  // "进阶技能 修练中...". Shorter than 9 bytes: a protocol error, nothing
  // stored.
  void HandlePracticeProgress(const std::string& fields);
  // A life skill's progress (message 188 sub-code 54): skill index 0..10,
  // level byte, 32-bit experience (not negative), 16-bit energy. The skill
  // takes level and experience and the energy is set; with a cursor kind
  // showing "生活技能 修练中...". The practice stops (timer and mode 0) at a
  // life-skill total of 400 ("已超过技能修练等级"), else outside the band
  // flag's levels (up to 70, or up to 99 with the high band: "修练技能等级不符"),
  // and also below 40 energy ("精不足 无法修炼"). A short message, an index
  // above 10 or a negative experience is a protocol error, nothing stored.
  void HandleLifeSkillProgress(const std::string& fields);
  // The level of the first record of the grade and kind (grade 0: the first
  // non-zero level of the kind); 0 when there is none.
  static int32_t PracticeLevelOf(int32_t grade, int32_t kind);
  // The crafting window's practice request waits for its result: set when
  // the practice choice opens the crafting window for a grade, read and
  // cleared by ShowPracticeResult.
  uint8_t CraftPracticePending = 0;
};

extern Tmek_HighLevelSkill* mek_HighLevelSkill;
