#pragma once
// The advanced-skill object of the own character, as far as the chat log's
// craft-skill status line reads it: the second-tier slot raised last and
// when, the work running (its target, kind, skill, resource code and skill
// byte), the double-proficiency value and the day-long food and drink
// flags the chat's drink cost reads; the 17 pill records the shortcut use
// keeps; the choice of a spare tool when an advanced tool breaks; the
// advanced tools' skill tests, the prospecting and restore lists, the
// repair target's pick and the bag counts of the book exchanges
// (HighLevelSkill_Tools.cpp). Nothing else fills the values yet; the scene
// controller's CreateWorld makes it with the world.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct Surface16;
}
struct TCraftSkill;
// An advanced-skill record of the own character: grade (1 日, 2 月, 3 星;
// 0 for kinds without grades), kind (1-11; 0 an empty record), level and
// experience.
using TAdvancedRecord = TCraftSkill;

// Least version: the advanced-skill subsystem is not built: values only; no per-tick step of the advanced work; nothing fills the logistics lists and a confirmed logistics storing is a recorded call (LogisticsStores); StartPracticeBook only records its calls (no practice request or step); DrawItemWindowStats draws the attack and defence totals only (no sun, moon and star values)
class Tmek_HighLevelSkill {
 public:
  // The combat values inside the inventory window (its left and top; where
  // the bag button shows and the window's layout).
  void DrawItemWindowStats(const platform::Surface16& target, int32_t left, int32_t top, bool bagButtonShown,
                           uint8_t layout) const;
  // The advanced-skill state: 1 idle; 2 and 3 decide which hoes fit the
  // own farm plot.
  uint8_t State = 1;
  void SetState(uint8_t state) { State = state; }
  uint8_t RaisedSlot = 0;   // 1-16: the second-tier slot raised last; 0 none
  uint32_t RaisedTime = 0;  // game clock of that raise
  int32_t WorkTarget = 0;   // not 0 while working
  uint8_t WorkKind = 0;     // 0 second-tier skill, 1 refining, 2 gathering
  uint8_t WorkSkill = 0;    // kind 0: the second-tier slot + 1
  int16_t ResourceCode = 0;  // kind 2: the resource worked, 0 none
  uint8_t SkillByte = 0;     // kind 2 without a resource: the first-tier skill (0-10)
  uint8_t DoubleProficiency = 0;  // 1-4 while proficiency counts double
  uint8_t FoodKept = 0;   // the bread that keeps food for a day
  uint8_t DrinkKept = 0;  // the water that keeps drink for a day
  // The express delivery's pending action for the reply: 1 authorise a
  // player to collect, 2 withdraw such an authorisation, 3 list the
  // authorised players.
  uint8_t ExpressKind = 0;
  // The character owns a strong box (the child's resources may go there).
  uint8_t HasStrongBox = 0;
  // The bonus totals of the bonus items 37147, 58396, 58397 and 58398: 100
  // while the bags hold at least one unit.
  static constexpr uint16_t kBonusItems[4] = {37147, 58396, 58397, 58398};
  std::array<int32_t, 4> ItemBonuses{};
  // The total of a bonus item; nullptr for any other item.
  int32_t* BonusOfItem(uint16_t itemId) {
    for (size_t i = 0; i < 4; ++i)
      if (kBonusItems[i] == itemId) return &ItemBonuses[i];
    return nullptr;
  }
  // The automatic work the resume record keeps and restarts.
  struct TAutoEntry {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };
  uint8_t AutoOn = 0;    // the automatic work runs
  uint8_t AutoMode = 0;  // 1 or 2
  TAutoEntry AutoEntries[3] = {};
  uint8_t Step = 0;
  uint32_t WorkStart = 0;  // game clock of the work's start; 0 while none runs
  int32_t PracticeBook = 0;  // 63182..63511, 0 for none
  int32_t PracticeSkill = 0;
  int32_t PracticeLevel = 0;
  int32_t FurnaceStep = 0;
  int32_t FurnaceRecipe = 0;
  uint8_t FurnaceOn = 0;
  uint8_t Owl = 0;  // the value the owl was sent out with
  // The owl is at home (0 while it is out); the owl menu reads and keeps it.
  uint8_t OwlAtHome = 1;
  // The porter hired to carry items, and its value; maps that ban porters
  // dismiss it.
  uint8_t PorterHired = 0;
  int32_t PorterValue = 0;  // the porter's timer
  // The three materials the porter stores (15 bytes: item id, slot word, slot byte each).
  std::array<TAutoEntry, 3> PorterEntries{};
  uint8_t ServantHired = 0;  // a merchant character's servant is hired
  uint8_t WorkMode = 0;  // the work-mode flag: the roaming monsters act sooner

  // --- Logistics centre, strong box and porter (the storage lists) ------------------
  // The own deposit candidates (at most 100), another player's logistics
  // list (at most 100), the players who authorised the own character to
  // collect (at most 20 names of 16 bytes), the strong box owned and the
  // porter's storage way (1 bank, 2 strong box).
  struct TLogisticsEntry {
    uint16_t ItemId = 0;  // 0 in the other player's list
    int32_t Count = 0;
    std::string Name;
  };
  static constexpr size_t kLogisticsEntries = 100;
  static constexpr size_t kAuthorisers = 20;
  std::vector<TLogisticsEntry> DepositCandidates;
  std::vector<TLogisticsEntry> OtherLogistics;
  std::vector<std::string> Authorisers;
  uint8_t PorterStorage = 0;
  // The quantity answers of the deposit and the other player's list (entry
  // = the list dialog's chosen entry): -1, 0 or Cancel go back to the list;
  // more than the entry's count is refused with a notice; otherwise the
  // storing question "请问您愿意储存吗" is asked, whose yes is recorded as
  // "deposit entry count" / "other entry count" in LogisticsStores.
  void DepositQuantityAnswer(bool ok, int32_t number);
  void OtherQuantityAnswer(bool ok, int32_t number);
  std::vector<std::string> LogisticsStores;

  // --- Pills ---------------------------------------------------------------------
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

  // --- Advanced work ----------------------------------------------------------------
  uint16_t WorkZone = 0;  // zone id of the advanced work
  uint8_t Running = 0;   // the advanced work runs
  // The first bag-3 slot holding the tool becomes the role's advanced tool;
  // false (nothing changed) when none holds it.
  bool SelectBagTool(uint16_t itemId, int16_t& extra, uint8_t& key);
  // Restarts the advanced work with the tool: unless the kind is 4 the
  // automatic mode becomes 2 with the notice "工作中... 自动做进阶技能启动";
  // then the work step [A0 04] with action 1 (start) goes to the server.
  void StartWork(uint8_t kind, uint16_t zone, uint8_t key, int16_t extra, uint16_t itemId);

  // --- Tools, prospecting, restoring and repair targets (HighLevelSkill_Tools.cpp) ---
  // The first advanced-skill record of the kind and grade; nullptr when
  // the character has none.
  const TAdvancedRecord* FindAdvancedRecord(int32_t kind, int32_t grade) const;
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
  // team: "对方在组队状态下,无法邀请") the repairer flag is set (and the
  // own-item flag on the own character) and [A0 0B] invites the character
  // with the command panel's tool.
  void PickRepairTarget();
  // Bag 3 holds at least 15 (mode 1) or 20 (mode 2) slots of book
  // fragments (ids 56000-56999); false for other modes.
  bool CountFragments(int32_t mode) const;
  // The bag-3 slots holding the item.
  int32_t CountItemSlots(uint16_t item) const;
  // At least 20 bag-3 slots hold secret books (57001-57499).
  bool HasTwentyPages() const;
  // The repair flags the repair window reads: the own character invites
  // as the repairer, and it repairs its own item.
  uint8_t IsRepairer = 0;
  uint8_t RepairsOwnItem = 0;
  // A practice book of the first kind (58679-58900) or the second kind
  // (58901-58922, 63182-63511) starts its practice with the book used (the
  // caller has set WorkStart): recorded as "kind item second third" in
  // PracticeBookStarts.
  static constexpr int32_t kFirstPracticeKind = 1, kSecondPracticeKind = 2;
  void StartPracticeBook(int32_t kind, uint16_t item, uint16_t second, uint8_t third);
  std::vector<std::string> PracticeBookStarts;
  // The restorable equipment, one entry a line of the restore list (the
  // item, its bag slot's word and byte, its recipe and the recipe's
  // required level, its name), and the index of the entry chosen last.
  static constexpr size_t kRestoreEntries = 500;
  struct TRestoreEntry {
    uint16_t ItemId = 0;
    uint16_t Value = 0;
    uint16_t Recipe = 0;
    uint8_t Byte = 0;
    uint16_t Level = 0;
    std::string Name;
  };
  std::vector<TRestoreEntry> RestoreEntries;
  int32_t SelectedRestoreEntry = 0;
  // The books of the binding list, one a line (0: none), and the binding
  // mode (1 secret books, 2 canons).
  static constexpr size_t kBookListSize = 245;
  std::array<uint16_t, kBookListSize> BookList{};
  uint8_t BindingMode = 0;
  // The 16 advanced-skill records of the own character: grade (1 sun,
  // 2 moon, 3 star; 0 for kinds without grades), kind (1-11; 0 an empty
  // record), level (0-100) and experience.
  struct TSkillRecord {
    uint8_t Grade = 0;
    uint8_t Kind = 0;
    uint16_t Level = 0;
    int32_t Exp = 0;
  };
  std::array<TSkillRecord, 16> SkillRecords{};
  // The work tier of an advanced-skill level: 0 for 0, level / 5 + 1 for
  // 1-29, (level - 30) / 3 + 7 for 30-95, 30 for 100 and 29 otherwise.
  static int32_t WorkTier(int32_t level);
  // Whether the first advanced-skill record of the kind and grade has a
  // level other than 0 and a work tier of at least `rank`.
  bool FindWorkSkillEntry(int32_t rank, uint8_t kind, uint8_t grade) const;

  // --- Resource-zone workers ------------------------------------------------------
  // The map click after the permit button of the zone's worker window
  // (cursor kind 6): the known player under the mouse, other than the own
  // character, is permitted to work in the zone the command panel
  // remembered ([A0 03] + zone + character id), unless it already holds one
  // of the zone's four worker slots ("此人已被授权在此资源区工作") or all four
  // are taken ("授权人数已满"). The slots change only with the server's next
  // worker list. Anything else under the mouse, or no such zone on the
  // map, does nothing.
  void PickPermittedWorker();

  // The buff of items 58372-58383: its name and whether it works.
  std::string BuffName;
  int32_t BuffActive = 0;
};

extern Tmek_HighLevelSkill* mek_HighLevelSkill;
