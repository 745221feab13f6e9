#include "windows/storage/LBW_BackHandle.h"

#include <algorithm>
#include <cstdio>

#include "net/TPayloadReader.h"
#include "requests/SmallRequests.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BackFormReciveObj.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/items/ItemTable.h"

LBW_BackHandle* BackHandle = nullptr;

namespace back_handle {

constexpr const char* kEmptyBag = "您没有任何物品";
constexpr const char* kBagTooFull = "背包已有物品,暂时无法刷新";
constexpr const char* kTooEarly = "还未到刷新时间";

// Four little-endian 32-bit values from the record's first 16 bytes; the
// bytes a short record lacks read as zero.
TRewardEntry DecodeRecord(const std::string& bytes) {
  uint8_t raw[LBW_BackHandle::kRecordBytes] = {};
  for (size_t i = 0; i < sizeof raw && i < bytes.size(); ++i) raw[i] = static_cast<uint8_t>(bytes[i]);
  auto value = [&raw](size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(raw[at]) | static_cast<uint32_t>(raw[at + 1]) << 8 |
                                static_cast<uint32_t>(raw[at + 2]) << 16 | static_cast<uint32_t>(raw[at + 3]) << 24);
  };
  return {value(0), value(4), value(8), value(12)};
}

// The bytes left in the reader after its position.
size_t Remaining(const TPayloadReader& reader) { return reader.Size() - reader.Position(); }

void HideTalkForm() {
  if (TalkForm) TalkForm->Hide();
}

}  // namespace back_handle

LBW_BackHandle::LBW_BackHandle() {
  Clear();
  FirstOpen = 1;
  CreateGlobalWindow(BackFormReciveObj, "BackFormReciveObj", false);
}

void LBW_BackHandle::Clear() {
  RefreshTimer.Clear();
  Count = 0;
  Entries.fill({});
}

const TRewardEntry& LBW_BackHandle::Entry(int32_t n) const {
  return Entries[static_cast<size_t>(n >= 1 && n <= kEntries ? n : 0)];
}

void LBW_BackHandle::Show() {
  back_handle::HideTalkForm();
  if (BackFormReciveObj) {
    if (MenuHandler) {
      MenuHandler->CancelHideLater(BackFormReciveObj);
      MenuHandler->SetFocus(BackFormReciveObj);
      MenuHandler->SetModal(true, BackFormReciveObj);
    } else {
      BackFormReciveObj->SetVisible(true);
    }
  }
  if (FirstOpen != 0) {
    RequestRefresh();
    FirstOpen = 0;
  } else {
    FillList();
  }
}

void LBW_BackHandle::Hide() {
  if (BackFormReciveObj) {
    if (MenuHandler) {
      MenuHandler->HideLater(BackFormReciveObj);
      MenuHandler->SetModal(false, BackFormReciveObj);
    } else {
      BackFormReciveObj->SetVisible(false);
    }
  }
  back_handle::HideTalkForm();
}

void LBW_BackHandle::FillList() {
  if (BackFormReciveObj) BackFormReciveObj->ClearList();
  if (Count == 0) {
    Notice(back_handle::kEmptyBag);
    return;
  }
  if (!BackFormReciveObj) return;
  for (int32_t n = 1; n <= kEntries; ++n) {
    const TRewardEntry& e = Entries[static_cast<size_t>(n)];
    if (e.Used()) BackFormReciveObj->AddLine(StoredItemLine(ItemNameOf(e.ItemId()), e.Units));
  }
}

void LBW_BackHandle::RequestRefresh() {
  const int32_t free = FreePlaces();
  if (free < kLeastFreeForRefresh) {
    Notice(back_handle::kBagTooFull);
  } else if (RefreshTimer.Expired(kRefreshGapMs)) {
    SendRefresh(free);
    RefreshTimer.Start();
  } else {
    Notice(back_handle::kTooEarly);
  }
}

void LBW_BackHandle::SendRefresh(int32_t freePlaces) { SendRewardRefresh(freePlaces); }

void LBW_BackHandle::SendTake(int32_t line) {
  if (line < 1 || line > kEntries) return;
  SendRewardTake(Entries[static_cast<size_t>(line)].Serial, line);
}

void LBW_BackHandle::ReceiveList(TPayloadReader& reader) {
  const uint8_t replace = reader.ReadByte();
  if (BackFormReciveObj) BackFormReciveObj->ClearList();
  if (replace != 0) {
    Count = 0;
    Entries.fill({});
    // A count the message does not hold reads as zero; records are read
    // only while the message has bytes for their length.
    const uint16_t records = back_handle::Remaining(reader) >= 2 ? reader.ReadWord() : 0;
    for (uint32_t i = 0; i < records && back_handle::Remaining(reader) >= 2; ++i) {
      const size_t length = reader.ReadWord();
      const size_t present = std::min(length, back_handle::Remaining(reader));
      const TRewardEntry entry = back_handle::DecodeRecord(reader.ReadBytes(present));
      AddEntry(entry);
    }
  }
  FillList();
}

void LBW_BackHandle::ReceiveTaken(TPayloadReader& reader) {
  const int32_t serial = reader.ReadInt32();
  if (serial <= 0) return;
  const int32_t n = FindEntry(serial);
  if (n == 0) return;
  const TRewardEntry taken = Entries[static_cast<size_t>(n)];
  if (!FindItemRecord(taken.ItemId())) return;
  if (RemoveEntry(serial) == 0) return;
  char text[160];
  std::snprintf(text, sizeof text, "恭喜您领取了%s*%d", ItemNameOf(taken.ItemId()).c_str(), taken.Units);
  Notice(text);
  FillList();
}

bool LBW_BackHandle::AddEntry(const TRewardEntry& entry) {
  if (!entry.Used()) return false;
  for (int32_t n = 1; n <= kEntries; ++n) {
    TRewardEntry& slot = Entries[static_cast<size_t>(n)];
    if (slot.Used()) continue;
    slot = entry;
    ++Count;
    return true;
  }
  return false;
}

int32_t LBW_BackHandle::FindEntry(int32_t serial) const {
  for (int32_t n = 1; n <= kEntries; ++n) {
    const TRewardEntry& e = Entries[static_cast<size_t>(n)];
    if (e.Used() && e.Serial == serial) return n;
  }
  return 0;
}

int32_t LBW_BackHandle::RemoveEntry(int32_t serial) {
  int32_t removed = 0;
  for (int32_t n = 1; n <= kEntries; ++n) {
    TRewardEntry& e = Entries[static_cast<size_t>(n)];
    if (!e.Used() || e.Serial != serial) continue;
    e = {};
    ++removed;
  }
  Count -= removed;
  if (Count < 0) Count = 0;
  CloseGaps();
  return removed;
}

void LBW_BackHandle::CloseGaps() {
  int32_t to = 1;
  for (int32_t from = 1; from <= kEntries; ++from) {
    TRewardEntry& e = Entries[static_cast<size_t>(from)];
    if (!e.Used()) {
      e = {};
      continue;
    }
    if (from != to) {
      Entries[static_cast<size_t>(to)] = e;
      e = {};
    }
    ++to;
  }
}
