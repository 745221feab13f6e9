#include "windows/chat/Tqo_TalkerPop.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/Tqo_SelectTalkerForm.h"

Tqo_TalkerPop* TalkerPop = nullptr;

namespace {

constexpr int32_t kEntryLeft = 8;
constexpr int32_t kEntryRight = 96;
constexpr int32_t kTalkerPopFirstTop = 12;
constexpr int32_t kTalkerPopEntryStep = 18;
constexpr int32_t kTalkerPopEntryHeight = 16;
constexpr int32_t kTalkerPopLineHeight = 15;
constexpr int32_t kTalkerPopWrap = 200;
constexpr uint16_t kTalkerPopHotText = 2016;
constexpr uint16_t kTalkerPopHotBack = 0xF800;
constexpr uint16_t kTalkerPopText = 2113;
constexpr size_t kWholeBelow = 12;
constexpr size_t kShownBytes = 11;

}  // namespace

Tqo_TalkerPop::Tqo_TalkerPop() {
  SetBounds(341, 222, 106, 200);
  PictureId = UiPicture("ivt006");
}

void Tqo_TalkerPop::AddTalker(int32_t playerId, const std::string& name) {
  const auto ids = TalkerIds.begin();
  if (std::find(ids, ids + TalkerCount, playerId) != ids + TalkerCount) return;
  if (TalkerCount >= kMaxTalkers) {
    std::move(TalkerNames.begin() + 1, TalkerNames.end(), TalkerNames.begin());
    std::move(TalkerIds.begin() + 1, TalkerIds.end(), TalkerIds.begin());
    TalkerCount = kMaxTalkers - 1;
  }
  TalkerNames[static_cast<size_t>(TalkerCount)] = name;
  TalkerIds[static_cast<size_t>(TalkerCount)] = playerId;
  ++TalkerCount;
}

std::string Tqo_TalkerPop::ShortName(const std::string& name) {
  if (name.size() < kWholeBelow) return name;
  // Whole characters only: a double-byte character across the 11th byte is
  // left out rather than cut in half.
  return CutTextAt(name, kShownBytes);
}

int32_t Tqo_TalkerPop::EntryAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < TalkerCount; ++i) {
    const int32_t top = Top + kTalkerPopFirstTop + kTalkerPopEntryStep * i;
    if (x >= Left + kEntryLeft && x < Left + kEntryRight && y >= top && y < top + kTalkerPopEntryHeight) return i;
  }
  return -1;
}

void Tqo_TalkerPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const int32_t hot = EntryAt(ctx.MouseX, ctx.MouseY);
  for (int32_t i = 0; i < TalkerCount && ChineseText; ++i) {
    const std::string shown = ShortName(TalkerNames[static_cast<size_t>(i)]);
    const int32_t top = Top + kTalkerPopFirstTop + kTalkerPopEntryStep * i;
    if (i == hot)
      ChineseText->DrawText(Left + kEntryLeft, top, 0, ctx.Target, shown, kTalkerPopLineHeight, kTalkerPopWrap, kTalkerPopHotBack, kTalkerPopHotText, 0);
    else
      ChineseText->DrawText(Left + kEntryLeft, top, 1, ctx.Target, shown, kTalkerPopLineHeight, kTalkerPopWrap, 0, kTalkerPopText, 0);
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tqo_TalkerPop::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (!MenuHandler) return;
  const int32_t entry = EntryAt(MenuHandler->MouseX, MenuHandler->MouseY);
  if (entry < 0 || !SelectTalkerForm || !SelectTalkerForm->NameEditor) return;
  SelectTalkerForm->NameEditor->Clear();
  SelectTalkerForm->NameEditor->SetText(TalkerNames[static_cast<size_t>(entry)]);
}
