#pragma once
// The right press on a bag cell of the inventory, as the item families see
// it: the values the press reads once, the small steps every family row is
// built from, and the row tables. The press itself (entry checks, the
// equipment path and the order of the stages) is Tqo_ItemImage's
// (InventoryItemUse.cpp); each family of items keeps its rows in a unit of
// its own (BagConsumableRows.cpp, BagBookRows.cpp) and hands them over as
// one span. The shortcut bar has its own dispatcher (ShortcutUse.cpp).
#include <cstdint>
#include <span>
#include <string>

struct TItemRecord;

// The values of one press, taken before the first stage.
struct TBagUse {
  int32_t Bag = 0;   // 1..4, the bag shown
  int32_t Slot = 0;  // 0..514
  uint16_t Item = 0;
  uint16_t Second = 0;
  uint8_t Third = 0;
  uint8_t State = 0;                    // the slot's state byte, bit 7 cleared
  const TItemRecord* Record = nullptr;  // nil: the number is not in the item table
  int32_t MouseX = 0, MouseY = 0;       // the pointer on the screen
};

// What follows a row: the press ends, or it goes on with the stage after
// the row's ("continues"; for a stage-7 row "then stage 8").
enum class TBagNext : uint8_t { Stop, Next };

using TBagRowRun = TBagNext (*)(TBagUse&);

// One row of a stage table: the item numbers First..Last of stage 4, 5, 6
// or 7 and what they do.
struct TBagRow {
  uint8_t Stage;
  uint16_t First, Last;
  TBagRowRun Run;
};

// The family tables, in any order; the press sorts them by stage and
// number once.
std::span<const TBagRow> ConsumableBagRows();
std::span<const TBagRow> BookBagRows();
std::span<const TBagRow> TravelBagRows();
std::span<const TBagRow> ToolBagRows();
std::span<const TBagRow> BoxBagRows();
std::span<const TBagRow> OrganisationBagRows();
std::span<const TBagRow> EquipmentWorkBagRows();

// Stage 8's rules of the consumables: the medicine categories 18-24, 27,
// 32, 33 and 38, and category 30 (the items with use limits). Both end with
// Next when stage 9 follows.
TBagNext UseMedicine(TBagUse& use);
TBagNext UseLimitedItem(TBagUse& use);
// The gate's graduation tokens 33719 and 63589 (Next: the press goes on).
TBagNext UseGraduationToken(TBagUse& use);
// Stage 8's category 34 (the seeds 16121-16125 and their work-skill test)
// and category 35 (the devil 45030 in a battle); Next when stage 9 follows.
TBagNext UseWorkMaterial(TBagUse& use);
TBagNext UseDevilInBattle(TBagUse& use);
// Stage 9's exchange list (use kind 1, use value 4).
void ShowExchangeList(TBagUse& use);

// The stage tables of the press: the rows of stage 4..7 sorted by number.
std::span<const TBagRow> BagStageRows(uint8_t stage);
// The row of stage 4..7 that holds the number; nil when none.
const TBagRow* FindBagRow(uint8_t stage, uint16_t item);
// Whether every stage table is sorted with First <= Last and no two rows of
// all the tables name one number.
bool BagRowTablesSound();

// --- Steps the rows are built from ---------------------------------------------------------
namespace bag_use {

// plain use: the use request for the bag-3 record at the slot.
void PlainUse(const TBagUse& use);
// bag-4 use and book use (kind 7: with value 0 the plain use's request).
void Bag4Use(const TBagUse& use);
void BookUse(const TBagUse& use);
// hide: the inventory window is hidden at the end of the frame.
void Hide();
// remember in the panel: the command panel's pending item := the use's.
void RememberInPanel(const TBagUse& use);
// list window n (text): the shared list window of feature n.
void ListWindow(int32_t feature, const std::string& text);
// list kind (f, n): the shared list window, no text.
void ListKind(int32_t f, int32_t n);
// targeting, second targeting (the own role's cursor modes) and battle
// targeting (the running battle's).
void Targeting(const TBagUse& use);
void SecondTargeting(const TBagUse& use);
void BattleTargeting(const TBagUse& use);
// cursor (file, n): the file loaded as screen cursor n, which becomes the
// cursor's kind; without a file only the kind changes.
void CursorFile(const char* file, int32_t n);
// mark tool slot (the bag-3 slot, state 4) and mark target slot (the bag-4
// slot, state 0x11); bit 7 of the state is kept.
void MarkToolSlot(const TBagUse& use);
void MarkTargetSlot(const TBagUse& use);
// notice "x", and the press ends.
TBagNext Refuse(const char* text);
TBagNext Refuse(const std::string& text);

bool InBattle();
uint8_t WarKind();
// The own map character's map (0 without one) and the scene's map.
uint16_t OwnMap();
uint16_t SceneMap();
// in a team: the own map character's team id is not 0; in a work group:
// the group manager holds the own character's group.
bool InTeam();
bool InWorkGroup();
// merchant: the first status byte of the own player (or the second one)
// lies in 11..18 or 138..145.
bool IsMerchant(bool secondByte = false);
bool In(uint16_t value, uint16_t first, uint16_t last);

}  // namespace bag_use
