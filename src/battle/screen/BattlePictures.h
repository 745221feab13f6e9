#pragma once
// The battle screen's pictures, which live as long as the drawing surface:
// the surface's creation loads them and its end frees them, while the
// battle controller (battle/model/TVH.h) keeps what about battles outlives
// the surface.
//
// The picture layers sit in 72 numbered slots, each made from the entry of
// its name (slot 1 "Chip2" ... slot 72 "m9_004"); slots 26-34 hold the
// pictures of sea battles, which are made only on demand.
#include <cstdint>
#include <string>

class TMyImage;
class Tqo_Mem8bit;

// The slots the battle screen draws by name.
enum TBattleSlot : int32_t {
  kSlotChip2 = 1,
  kSlotTable2 = 2,
  kSlotBone = 3,
  kSlotObj0 = 4,
  kSlot092 = 5,
  kSlotTalkWin2 = 6,
  kSlotT010 = 7,
  kSlotArrow1 = 8,
  kSlotABone = 9,
  kSlotB10200 = 10,
  kSlotB11200 = 11,
  kSlot048 = 12,
  kSlot110 = 13,
  kSlotTable4 = 14,
  kSlot217 = 15,
  kSlotChip2g = 16,
  kSlotTable5a = 17,
  kSlotTable6a = 18,
  kSlotTiger = 19,
  kSlotBk916 = 20,
  kSlotBeast1 = 21,
  kSlotBar1 = 22,
  kSlotBreak3 = 23,
  kSlotTable7 = 24,
  kSlot003 = 25,
  kSlotDinosaur = 26,  // the first on-demand slot
  kSlotTaco = 27,      // "Taco", "Taco1", "Taco2", "Taco3" in slots 27..30
  kSlotLizard = 31,
  kSlotWood = 32,
  kSlotSmoke = 33,
  kSlotFire = 34,  // the last on-demand slot
  kSlotTable8 = 35,
  kSlotTable9 = 36,
  kSlotTable10 = 41,
  kSlotKBut28 = 42,
  kSlotCwugon29 = 43,
  kSlotTable30s = 44,
  kSlotStatus9 = 45,
  kSlotT00920 = 46,
  kSlotT00921 = 47,
  kSlotT00922 = 48,
  kSlotT00923 = 49,
  kSlotArt1 = 50,  // "nBArt1" .. "nBArt6" in slots 50..55
  kSlotTwelve1 = 56,
  kSlotTwelve2 = 57,
  kSlotTwelve13 = 58,  // "Twelve13" .. "Twelve20" in slots 58..65
  kSlotTwelve14 = 59,
  kSlotTwelve12 = 66,
  kSlotTwelve21 = 67,  // "Twelve21" .. "Twelve25" in slots 67..71
  kSlotM9_004 = 72,
};
constexpr int32_t kBattleSlots = 72;

// Opens the ten battle archives, makes the layer of every slot but the
// on-demand ones and closes the archives again. Layers that exist are kept.
void LoadBattlePictures();
// Sea battles: makes each on-demand layer whose slot is empty.
void LoadSideEffectPictures();
// Frees every layer (slots 1-26, the on-demand slots, then 35-72) and the
// sign pictures of a battle that was still on.
void FreeBattlePictures();
// The layer of slot 1..72; nil when the slot is empty or outside.
TMyImage* BattlePicture(int32_t slot);
// The entry name slot 1..72 is made from ("" outside).
std::string BattleSlotName(int32_t slot);
// The command-bar layer ("Table2"); nil while the pictures are freed.
TMyImage* BattlePanelLayer();

// The battle's seven sign pictures, the entries "Thirteen1s".."Thirteen7s"
// of "pic\Thirteen.mrg" (colour key on), which live from a battle's start
// to its end. A missing entry, or one that cannot be read, leaves its slot
// empty.
void LoadThirteenPictures();
void FreeThirteenPictures();
// Sign picture n (1..7); nil when it is not loaded or n is outside 1..7.
const Tqo_Mem8bit* ThirteenPicture(int32_t n);
