#include "battle/screen/BattlePictures.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "battle/screen/BattleArchives.h"
#include "battle/screen/TMyImage.h"
#include "core/FileLog.h"
#include "media/Tqo_Mem8bit.h"
#include "ui/WidgetRoutines.h"

namespace battle_pictures {

// Slot n's entry name is kSlotNames[n - 1].
constexpr std::array<const char*, kBattleSlots> kSlotNames = {
    "Chip2",    "Table2",   "bone",     "Obj0",     "092",      "TalkWin2", "T010",     "arrow1",
    "aBone",    "B10200",   "B11200",   "048",      "110",      "Table4",   "217",      "Chip2g",
    "Table5a",  "Table6a",  "Tiger",    "Bk916",    "Beast1",   "Bar1",     "Break3",   "Table7",
    "003",      "Dinosaur", "Taco",     "Taco1",    "Taco2",    "Taco3",    "Lizard",   "Wood",
    "Smoke",    "Fire",     "Table8",   "Table9",   "LifeBtn1", "Life05",   "Life06",   "Life07",
    "Table10",  "KBut28",   "cwugon29", "Table30s", "Status9",  "t00920",   "t00921",   "t00922",
    "t00923",   "nBArt1",   "nBArt2",   "nBArt3",   "nBArt4",   "nBArt5",   "nBArt6",   "Twelve1",
    "Twelve2",  "Twelve13", "Twelve14", "Twelve15", "Twelve16", "Twelve17", "Twelve18", "Twelve19",
    "Twelve20", "Twelve12", "Twelve21", "Twelve22", "Twelve23", "Twelve24", "Twelve25", "m9_004"};

constexpr const char* kSeaArchive = "FightPic\\FightM.mrg";

bool IsOnDemand(int32_t slot) { return slot >= kSlotDinosaur && slot <= kSlotFire; }

std::array<std::unique_ptr<TMyImage>, kBattleSlots>& Slots() {
  static std::array<std::unique_ptr<TMyImage>, kBattleSlots> slots;
  return slots;
}

std::unique_ptr<TMyImage>& Slot(int32_t slot) { return Slots()[static_cast<size_t>(slot - 1)]; }

constexpr int32_t kSignPictures = 7;
constexpr const char* kSignArchive = "pic\\Thirteen.mrg";

std::array<std::unique_ptr<Tqo_Mem8bit>, kSignPictures>& SignPictures() {
  static std::array<std::unique_ptr<Tqo_Mem8bit>, kSignPictures> pictures;
  return pictures;
}

}  // namespace battle_pictures

void LoadBattlePictures() {
  using namespace battle_pictures;
  // The layers look their names up in the open battle archives; they are
  // open only while the layers are made.
  OpenBattleArchives();
  for (int32_t slot = 1; slot <= kBattleSlots; ++slot)
    if (!IsOnDemand(slot) && !Slot(slot)) Slot(slot) = std::make_unique<TMyImage>(kSlotNames[static_cast<size_t>(slot - 1)]);
  CloseBattleArchives();
}

void LoadSideEffectPictures() {
  using namespace battle_pictures;
  OpenBattleArchive(kSeaArchive);
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot)
    if (!Slot(slot)) Slot(slot) = std::make_unique<TMyImage>(kSlotNames[static_cast<size_t>(slot - 1)]);
  CloseBattleArchive(kSeaArchive);
}

void FreeBattlePictures() {
  using namespace battle_pictures;
  // Each slot owns its layer and is emptied when freed, so the "Dinosaur"
  // slot, in both the first pass and the on-demand pass, is freed once.
  for (int32_t slot = 1; slot <= kSlotDinosaur; ++slot) Slot(slot).reset();
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot) Slot(slot).reset();
  for (int32_t slot = kSlotFire + 1; slot <= kBattleSlots; ++slot) Slot(slot).reset();
  FreeThirteenPictures();
}

TMyImage* BattlePicture(int32_t slot) {
  if (slot < 1 || slot > kBattleSlots) return nullptr;
  return battle_pictures::Slot(slot).get();
}

std::string BattleSlotName(int32_t slot) {
  if (slot < 1 || slot > kBattleSlots) return {};
  return battle_pictures::kSlotNames[static_cast<size_t>(slot - 1)];
}

TMyImage* BattlePanelLayer() { return BattlePicture(kSlotTable2); }

void LoadThirteenPictures() {
  using namespace battle_pictures;
  for (int32_t n = 1; n <= kSignPictures; ++n) {
    std::unique_ptr<Tqo_Mem8bit>& slot = SignPictures()[static_cast<size_t>(n - 1)];
    slot.reset();
    // A damaged entry costs only its own sign.
    try {
      slot = LoadMrgPicture(kSignArchive, "Thirteen" + std::to_string(n) + "s");
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("sign picture ") + std::to_string(n) + ": " + e.what());
    }
  }
}

void FreeThirteenPictures() {
  for (std::unique_ptr<Tqo_Mem8bit>& slot : battle_pictures::SignPictures()) slot.reset();
}

const Tqo_Mem8bit* ThirteenPicture(int32_t n) {
  if (n < 1 || n > battle_pictures::kSignPictures) return nullptr;
  return battle_pictures::SignPictures()[static_cast<size_t>(n - 1)].get();
}
