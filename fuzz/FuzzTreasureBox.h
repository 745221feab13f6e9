#pragma once
// The treasure box's part of the storage windows' target: its steps and its
// rules, for a target whose world has the dialog world (FuzzDialogWorld.h),
// the own bags and an item table holding TreasureBoxItemRecords.
//
// Steps (TreasureBoxStep: a step byte taken modulo 8, then its fields):
//   0 the box message 188/79: a byte (bit 0 random bytes, else well-formed
//     records) and a count byte (modulo 40) of records or bytes; a record
//     is a pool gem (or, with bit 7 of its first byte, any id) and a count;
//   1 gems into bag 4: a count byte (modulo 8), that many pool gems;
//   2 a right press on a grid cell (a byte modulo 20), or (bit 5) the grid
//     callback with a storable pool gem (the next byte);
//   3 a press on list row (a byte modulo 8), or (bit 3) the same row by
//     the window's routine;
//   4 an answer to the count prompt: a byte (bit 0 OK) and a 32-bit number
//     (negative: a text that is no number);
//   5 the list moved: a byte choosing up, down or the thumb dragged to 270
//     + the next byte;
//   6 the close box;
//   7 a painted frame.
// No step reads past a payload or an entry (AddressSanitizer). After each
// (CheckTreasureBoxWindow, CheckTreasureBoxRequest): the window, when there is one, is registered; it has
// at most 30 entries, at most six rows and never more rows than entries;
// its top entry keeps the last row on an entry; no entry it names (current,
// chosen, shown) passes 29; and every deposit or withdrawal it queued is
// [9E 41] or [9E 42] + a stored or storable id + a count byte of 1..255,
// a withdrawal never more than the entry holds. A broken rule traps.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace treasure_box_fuzz {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Gems of both storable ranges and their edges, and a bag-4 item the box
// does not take.
constexpr std::array<uint16_t, 7> kGems = {59201, 59202, 59300, 61766, 61810, 59200, 61811};
constexpr size_t kStorableGems = 5;  // the first five
constexpr uint8_t kGemKind = 34;  // bag 4

// The pool's item records as the data folder's supplement item file,
// which the target's item table then loads beside its own.
inline void WriteTreasureBoxItems() {
  std::string items = testkit::ItemFileHeader();
  for (uint16_t id : kGems) items += testkit::ItemFileRecord(id, "gem" + std::to_string(id), kGemKind, 0, 0, 0, id % 7);
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Item4.dat"), items);
}

inline uint16_t PoolGem(TFuzzInput& in) { return kGems[in.U8() % kGems.size()]; }

inline void OpenBox(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const size_t count = in.U8() % 40;
  std::string payload(1, static_cast<char>(79));
  if (how & 1) {
    payload += FuzzBytes(in, count);
  } else {
    for (size_t i = 0; i < count; ++i) {
      const uint8_t first = in.U8();
      const uint16_t id = (first & 0x80) ? in.U16() : kGems[first % kGems.size()];
      payload.push_back(static_cast<char>(id & 0xFF));
      payload.push_back(static_cast<char>(id >> 8));
      payload.push_back(static_cast<char>(in.U8()));
    }
  }
  try {
    OnLandAndHouse(payload);
  } catch (const TProtocolError&) {
  }
}

inline void Press(int32_t x, int32_t y, uint8_t button) {
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->MouseDown(button, 0, x, y);
  MenuHandler->MouseUp(button, 0, x, y);
}

inline void TreasureBoxStep(TFuzzInput& in) {
  using W = Tmek_JewelBox;
  switch (in.U8() % 8) {
    case 0: return OpenBox(in);
    case 1: {
      const int32_t count = in.U8() % 8;
      for (int32_t i = 0; i < count; ++i) Role->AddItem(PoolGem(in), 0, 0, static_cast<uint8_t>(in.U8()));
      return;
    }
    case 2: {
      const uint8_t b = in.U8();
      if (b & 0x20) {
        const uint16_t id = kGems[in.U8() % kStorableGems];
        if (mek_JewelBox) mek_JewelBox->OnGridItemClick(id);
        return;
      }
      const int32_t cell = b % 20;
      Press(W::kLeft + W::kGridX + TDru_Grid::kCellPitch * (cell % 5) + 10,
            W::kTop + W::kGridY + TDru_Grid::kCellPitch * (cell / 5) + 10, platform::mbRight);
      return;
    }
    case 3: {
      const uint8_t b = in.U8();
      const int32_t row = b % 8;
      if (b & 0x08) {
        if (mek_JewelBox) mek_JewelBox->ChooseRow(row);
        return;
      }
      Press(W::kLeft + W::kRowX + 10, W::kTop + W::kRowY + W::kRowPitch * row + 4, platform::mbLeft);
      return;
    }
    case 4: {
      const bool ok = in.U8() & 1;
      const int32_t n = in.I32();
      FuzzAnswerTextInput(TextInputForm, ok, n < 0 ? "x" : std::to_string(n));
      return;
    }
    case 5: {
      const uint8_t how = in.U8() % 3;
      const int32_t place = 270 + in.U8();
      if (!mek_JewelBox) return;
      if (how == 0) mek_JewelBox->ScrollUp();
      else if (how == 1) mek_JewelBox->ScrollDown();
      else if (mek_JewelBox->Thumb) {
        mek_JewelBox->Thumb->SetPosition(place);
        mek_JewelBox->ThumbDragged();
      }
      return;
    }
    case 6:
      if (mek_JewelBox) mek_JewelBox->Close();
      return;
    default:
      PaintFuzzFrame();
      return;
  }
}

// The rules above on the window.
inline void CheckTreasureBoxWindow() {
  using W = Tmek_JewelBox;
  const W* box = mek_JewelBox;
  if (!box) return;
  Check(MenuHandler->HasWindow(box));
  Check(box->EntryCount >= 0 && box->EntryCount <= W::kEntries);
  Check(box->VisibleRows >= 0 && box->VisibleRows <= W::kRows && box->VisibleRows <= box->EntryCount);
  Check(box->TopEntry >= 0 && box->TopEntry <= std::max(0, box->EntryCount - W::kRows));
  Check(box->TopEntry + box->VisibleRows <= W::kEntries);
  Check(box->CurrentIndex >= -1 && box->CurrentIndex < W::kEntries);
  Check(box->ChosenEntry >= -1 && box->ChosenEntry < W::kEntries);
}

// The rules above on one request a step queued (other requests pass).
inline void CheckTreasureBoxRequest(const std::string& r) {
  using W = Tmek_JewelBox;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != 0x9E) return;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != 0x41 && sub != 0x42) return;
  const W* box = mek_JewelBox;
  Check(r.size() == 5 && box != nullptr);
  const auto id = static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8);
  const auto count = static_cast<uint8_t>(r[4]);
  Check(count >= 1);
  if (sub == 0x41) {
    Check(W::IsStorable(id) && Role->SlotCountOfItem(id) >= count);
  } else {
    const TJewelBoxEntry* e = box->EntryAt(box->CurrentIndex);
    Check(e && e->ItemId == id && count <= e->Count);
  }
}

}  // namespace treasure_box_fuzz
