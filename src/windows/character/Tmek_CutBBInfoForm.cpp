#include "windows/character/Tmek_CutBBInfoForm.h"

#include <array>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/children/TDru_ChildManager.h"
#include "world/role/Tqo_Role.h"

Tmek_CutBBInfoForm* CutBBInfoForm = nullptr;

namespace {

constexpr uint16_t kCutBBInfoFormRed = 0xF800, kCutBBInfoFormYellow = 0xFFE0, kCutBBInfoFormGreen = 0x07E0;
constexpr int32_t kCutBBInfoFormEntryHeight = 16, kBytePixels = 12, kNarrowBytePixels = 9, kEntryLineHeight = 12;
constexpr uint8_t kUsedKey = 200;

// Lists 1..7. The names of lists 1..4 and entries 1, 7 and 8 of list 5 are
// ours; the counts, the other names and every look are the game's.
const std::array<TCostumeList, 7> kCostumeLists{{
    {6,
     {"山贼", "和尚", "道士", "乞丐", "书生", "侠客"},
     {10416, 10179, 10532, 10102, 10049, 10271}},
    {12,
     {"镖师", "老者", "渔夫", "樵夫", "船夫", "郎中", "剑客", "刀客", "琴师", "小贩", "农夫", "猎户"},
     {10534, 10216, 10369, 10086, 10533, 10387, 10274, 10109, 10177, 10141, 10411, 10375}},
    {13,
     {"捕头", "衙役", "狱卒", "更夫", "酒保", "厨子", "店小二", "马夫", "铁匠", "木匠", "裁缝", "花匠", "轿夫"},
     {10102, 10272, 10023, 10217, 10162, 10163, 10280, 10070, 10240, 10235, 10178, 10316, 10317}},
    {13,
     {"白狼", "黑熊", "猛虎", "山豹", "野猪", "灰狼", "狐狸", "猴子", "毒蛇", "蝎子", "蜘蛛", "老鹰", "蝙蝠"},
     {10115, 10389, 10113, 10114, 10337, 10336, 10338, 10410, 10334, 10333, 10330, 10088, 10089}},
    {9,
     {"王员外", "客栈掌柜", "药局老板", "捕快", "驿站长", "工具商", "柳青青", "赵铁匠", "守卫"},
     {10390, 10372, 10134, 10399, 10398, 10357, 10001, 10023, 10367}},
    {7,
     {"男主角1", "男主角2", "男主角3", "男主角4", "男主角5", "男主角6", "男主角7"},
     {1, 2, 3, 4, 6, 7, 8}},
    {6,
     {"女主角1", "女主角2", "女主角3", "女主角4", "女主角5", "女主角6"},
     {128, 129, 130, 132, 133, 134}},
}};

const TChildDecl kCutBBInfoFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30},
     .Slot = ChildSlot<&Tmek_CutBBInfoForm::OkButton>, .Event = Call<&Tmek_CutBBInfoForm::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&Tmek_CutBBInfoForm::CancelButton>, .Event = Call<&Tmek_CutBBInfoForm::Close>},
};

int32_t NameBytes(int32_t list, int32_t entry) {
  const TCostumeList* l = Tmek_CutBBInfoForm::List(list);
  return l ? static_cast<int32_t>(std::char_traits<char>::length(l->Names[entry - 1])) : 0;
}

}  // namespace

Tmek_CutBBInfoForm::Tmek_CutBBInfoForm() {
  SetBounds(100, 60, 599, 422);
  PictureId = UiPicture("alf001");
  BuildChildren(this, kCutBBInfoFormChildren);
  AnimationTime = GameClockMs();
}

const TCostumeList* Tmek_CutBBInfoForm::List(int32_t list) {
  return list >= 1 && list <= static_cast<int32_t>(kCostumeLists.size()) ? &kCostumeLists[static_cast<size_t>(list - 1)]
                                                                          : nullptr;
}

TPoint Tmek_CutBBInfoForm::EntryPlace(int32_t list, int32_t entry) {
  const bool twoColumns = list >= 2 && list <= 4;
  if (twoColumns && entry > 8) return {list == 4 ? 230 : 190, 95 + 25 * (entry - 8)};
  return {80, (list == 5 ? 80 : 95) + 25 * entry};
}

TRect Tmek_CutBBInfoForm::HitBounds(int32_t list, int32_t entry) {
  const TPoint at = EntryPlace(list, entry);
  // List 4 is narrower: its first column 9 pixels a byte, its second
  // column's rectangle from x 225.
  const bool narrow = list == 4 && entry <= 8;
  const int32_t left = list == 4 && entry > 8 ? 225 : at.X;
  const int32_t width = (narrow ? kNarrowBytePixels : kBytePixels) * NameBytes(list, entry);
  return {left, at.Y, left + width, at.Y + kCutBBInfoFormEntryHeight};
}

uint16_t Tmek_CutBBInfoForm::ItemOfList(int32_t list) {
  return list == 6 || list == 7 ? kFigureItem : static_cast<uint16_t>(58011 + list);
}

void Tmek_CutBBInfoForm::ShowMode(int32_t list, uint8_t target) {
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  ListNumber = static_cast<uint8_t>(list == 100 ? 6 : list == 200 ? 7 : list);
  Target = target;
}

void Tmek_CutBBInfoForm::Confirm() {
  const uint8_t list = ListNumber;
  uint8_t sentList = list, entry = Chosen;
  if (list == 7) {
    // The female figures follow the seven male ones.
    sentList = 6;
    entry = static_cast<uint8_t>(entry + 7);
  }
  const uint8_t storedKey = CommandPanelState ? CommandPanelState->UsedItemQuality : 0;
  const std::string text{static_cast<char>(sentList + 1), static_cast<char>(entry), static_cast<char>(storedKey)};
  const uint16_t item = ItemOfList(list);
  if (Target == kChild) {
    if (MsgSender) MsgSender->SendChildAction(text);
    if (Dru_ChildManager) Dru_ChildManager->UseItem(1, item, kUsedKey, 0);
  } else {
    if (MsgSender) MsgSender->SendShortcutAction96(text);
    const uint8_t slot = Cursor ? Cursor->PendingShortcut : Tqo_Cursor::kNoShortcut;
    const bool fromShortcut = slot != Tqo_Cursor::kNoShortcut;
    const bool figureItem = item == kFigureItem;
    uint8_t key = kUsedKey;
    if (figureItem && !fromShortcut) key = storedKey;
    if (Role) {
      if (fromShortcut) Role->ClearShortcut(slot);
      Role->RemoveItem(item, 0, 0, key);
    }
  }
  Close();
}

void Tmek_CutBBInfoForm::Close() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  }
  if (CutBBInfoForm == this) FreeGlobalLater(CutBBInfoForm);
}

void Tmek_CutBBInfoForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  const TCostumeList* l = List(ListNumber);
  if (!l || !MenuHandler) return;
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  for (int32_t n = 1; n <= l->Count; ++n)
    if (HitBounds(ListNumber, n).Contains(x, y)) Chosen = static_cast<uint8_t>(n);
}

void Tmek_CutBBInfoForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tmek_CutBBInfoForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) ChineseText->DrawTextLarge(Left + 240, Top + 50, 1, ctx.Target, "变装列表", 20, 192, 0, kCutBBInfoFormGreen, 0);
  DrawList(ctx);
  PaintChildren(ctx);
}

void Tmek_CutBBInfoForm::DrawList(const TPaintContext& ctx) {
  const TCostumeList* l = List(ListNumber);
  if (l && ChineseText) {
    const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
    auto write = [&](int32_t n, uint16_t colour) {
      const TPoint at = EntryPlace(ListNumber, n);
      ChineseText->DrawText(Left + at.X, Top + at.Y, 1, ctx.Target, l->Names[n - 1], kEntryLineHeight, Width, 0,
                            colour, 0);
    };
    for (int32_t n = 1; n <= l->Count; ++n) write(n, HitBounds(ListNumber, n).Contains(mx, my) ? kCutBBInfoFormRed : kCutBBInfoFormYellow);
    if (Chosen >= 1 && Chosen <= l->Count) write(Chosen, kCutBBInfoFormRed);
  }
  if (l && Chosen >= 1 && Chosen <= l->Count) {
    const int32_t look = l->Looks[Chosen - 1];
    const uint32_t now = GameClockMs();
    if (now - AnimationTime > kFrameMs) {
      Frame = Frame + 1 >= kFrames ? 0 : Frame + 1;
      AnimationTime = now;
    }
    LastPreviewLook = look;
    LastPreview = IsNpcFigure(look) ? TPreview::Figure : TPreview::Player;
    if (Mainrole) {
      Tqo_PlainPic screen;
      screen.Attach(ctx.Target);
      if (IsNpcFigure(look)) {
        Mainrole->DrawFigureOnScreen(screen, kPreviewX, kPreviewY, TRect{}, look, kPreviewAction, kPreviewDirection,
                                     Frame);
      } else {
        TPlayerLook player;
        player.BodyKind = look;
        Mainrole->DrawPlayerOnScreen(screen, kPreviewX, kPreviewY, TRect{}, player, kPreviewAction,
                                     kPreviewDirection, Frame);
      }
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
}
