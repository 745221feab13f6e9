#include "windows/chat/TDru_NotePop.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/TDru_SetNoteColor.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace {

struct TEntry {
  const char* Caption;
  int32_t HighlightRight;  // the caption rectangle: (7, top) to (right, top + 16)
  int32_t Wrap;
};
constexpr TEntry kEntryTable[TDru_NotePop::kEntries] = {
    {"设成拒听者", 87, 96}, {"设成好友", 71, 96}, {"设定字型颜色", 103, 128}, {"邀请对方切磋", 135, 128}, {"复制", 135, 128},
};
constexpr int32_t kCaptionLeft = 7;
constexpr int32_t kNotePopFirstTop = 12;
constexpr int32_t kNotePopEntryStep = 18;
constexpr int32_t kHighlightHeight = 16;
constexpr int32_t kNotePopClickRight = 87;
constexpr int32_t kNotePopClickHeight = 18;
constexpr int32_t kNotePopLineHeight = 15;
constexpr uint16_t kNotePopHotText = 0x07E0;
constexpr uint16_t kNotePopHotBack = 0xF800;
constexpr uint16_t kNotePopText = 0x0841;

}  // namespace

TDru_NotePop::TDru_NotePop() {
  SetBounds(50, 150, 105, 109);
  PictureId = UiPicture("org009");
}

int32_t TDru_NotePop::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry = 1; entry <= kEntries; ++entry) {
    const int32_t top = Top + kNotePopFirstTop + kNotePopEntryStep * (entry - 1);
    if (x >= Left + kCaptionLeft && x < Left + kNotePopClickRight && y >= top && y < top + kNotePopClickHeight) return entry;
  }
  return 0;
}

void TDru_NotePop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  for (int32_t entry = 1; entry <= kEntries; ++entry) {
    const TEntry& e = kEntryTable[entry - 1];
    const int32_t top = Top + kNotePopFirstTop + kNotePopEntryStep * (entry - 1);
    const bool hot = ctx.MouseIn(Left + kCaptionLeft, top, e.HighlightRight - kCaptionLeft, kHighlightHeight);
    if (ChineseText)
      ChineseText->DrawText(Left + kCaptionLeft, top, 1, ctx.Target, e.Caption, kNotePopLineHeight, e.Wrap,
                            hot ? kNotePopHotBack : 0, hot ? kNotePopHotText : kNotePopText, 0);
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_NotePop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x, y);
  if (entry == 0) return;
  // A cursor busy with an action lets only the list entries through.
  if (Cursor && Cursor->Kind != 0 && entry > 2) return;
  Choose(entry);
}

void TDru_NotePop::Choose(int32_t entry) {
  if (!NoteForm) return;
  switch (entry) {
    case 1:
      if (NoteForm->SelectedSender > 0) NoteForm->AddIgnoredPlayer();
      break;
    case 2:
      if (NoteForm->SelectedSender > 0) NoteForm->AddFriend();
      break;
    case 3:
      CreateGlobalWindow(Dru_SetNoteColor, "Dru_SetNoteColor", false);
      Dru_SetNoteColor->Open();
      break;
    case 4:
      NoteForm->InviteSelectedToSpar();
      break;
    case 5:
      NoteForm->CopyLineText();
      break;
    default:
      break;
  }
}
