#include "windows/arts/Tmek_WuGonTrain.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tmek_WuGonTrain* mek_WuGonTrain = nullptr;

namespace wugon_train {

using W = Tmek_WuGonTrain;

constexpr int kChoiceColour = 2;  // refusals of a choice
constexpr int kLevelColour = 1;   // level messages
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kPlainOutline = 0;
constexpr int32_t kNameWidth = 28, kLevelWidth = 3;
constexpr int32_t kBuildLowestLevel = 3;  // basic arts above level 2 are listed at first
constexpr int32_t kPoisonArt = 8009, kMedicineArt = 8010;
constexpr int32_t kFirstBarredRange = 5500, kLastBarredRange = 5529;
constexpr int32_t kFirstBarredPair = 4127, kLastBarredPair = 4130;
constexpr uint16_t kBarredArts[] = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606, 2611, 2709, 3004,
                                    3605, 3802, 3808, 3811, 3828, 3842, 3843, 3858, 3865, 3867, 3880};
const char kLineEnd[] = "\r\n";

const char kZeroBasic[] = "此基本武功0级 无法传授";
const char kListed[] = "此武功已经列入传授栏";
const char kTooStrong[] = "武功威力过大 无法传授";
const char kNotTeachable[] = "此武功无法传授";
const char kSelfMadeTooStrong[] = "自创武功威力过大 无法传授";
const char kNoSect[] = "你尚无门派 只能传授基本武功和自创武功";
const char kAboveOwn[] = "要传授的武功等级大于此武功的等级 请重新输入";

// The heading texts and places (window coordinates).
constexpr int32_t kTitleX = 64, kTitleY = 28, kIntroHeadY = 52;
constexpr int32_t kHeadY = 182, kLeftLevelHeadX = 290, kRightLevelHeadX = 600;

const TChildDecl kWuGonTrainChildren[] = {
    {.Kind = TChildKind::TabButton, .Picture = {"teach08"}, .Bounds = {64, 150, 80, 24}, .Tag = 1,
     .Slot = ChildSlotAt<&W::Tabs, 0>, .Event = Call<&W::TabPressed>},
    {.Kind = TChildKind::TabButton, .Picture = {"teach03"}, .Bounds = {150, 150, 80, 24}, .Tag = 2,
     .Slot = ChildSlotAt<&W::Tabs, 1>, .Event = Call<&W::TabPressed>},
    {.Bounds = {328, 198, 16, 186}, .Slot = ChildSlot<&W::LeftBar>, .Create = NewChild<TDru_ScrollBar>},
    {.Bounds = {657, 198, 16, 186}, .Slot = ChildSlot<&W::RightBar>, .Create = NewChild<TDru_ScrollBar>},
    {.Bounds = {64, 72, 590, 70}, .Slot = ChildSlot<&W::Memo>, .Create = NewChild<TDru_Memo>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {726, 6, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {670, 300, 60, 24},
     .Slot = ChildSlot<&W::SaveButton>, .Event = Call<&W::Save>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {670, 335, 60, 24},
     .Slot = ChildSlot<&W::UndoButton>, .Event = Call<&W::Cancel>},
};

void DressBar(TDru_ScrollBar* bar) {
  if (!bar) return;
  bar->SetUpPicture("bok003");
  bar->SetDownPicture("bok004");
  bar->SetThumbPicture("scr005");
}

// The memo's text ends with a line end; the introduction is kept with it
// but compared and shown without it.
std::string WithoutFinalLineEnd(const std::string& text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, kLineEnd) == 0) return text.substr(0, text.size() - 2);
  return text;
}

bool IsBarredArt(int32_t id) {
  if (id >= kFirstBarredRange && id <= kLastBarredRange) return true;
  return std::find(std::begin(kBarredArts), std::end(kBarredArts), id) != std::end(kBarredArts);
}

std::string CapNotice(int32_t cap) {
  return "设定此武功等级不能超过" + std::to_string(cap) + "级" + "  无门派只能要传授武功等级的80% 请重新输入";
}

std::string HalfNotice(int32_t half) {
  return "设定此武功等级至少要超过" + std::to_string(half) + "级" + "  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入";
}

void DrawRow(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, bool lit) {
  DrawOutlinedText(ctx.Target, x, y, text, lit ? kYellow : kWhite, lit ? kRed : kPlainOutline);
}

}  // namespace wugon_train

Tmek_WuGonTrain::Tmek_WuGonTrain() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Background = UiPicture("teach01");
  BuildChildren(this, wugon_train::kWuGonTrainChildren);
  wugon_train::DressBar(LeftBar);
  wugon_train::DressBar(RightBar);
  if (Memo) {
    Memo->SetMaxLength(kMemoBytes);
    Memo->SetBytesPerLine(72);
  }
  if (Role && KFManager)
    for (const TArt& art : Role->Arts)
      if (art.SkillId != 0) OwnArts.push_back({art.SkillId, KFManager->SkillName(art.SkillId)});
  SelectTab(1);
}

void Tmek_WuGonTrain::Open() {
  using namespace wugon_train;
  if (KFManager) {
    if (KFManager->TeachingReady) {
      if (Memo && !KFManager->TeachingIntro.empty()) Memo->SetText(WithoutFinalLineEnd(KFManager->TeachingIntro));
    } else {
      int32_t last = -1;
      for (int32_t r = 0; r < teaching::kBasicRows; ++r) {
        const int32_t level = OwnBasicLevel(r);
        if (level < kBuildLowestLevel) continue;
        const int32_t i =
            AddTeachingEntry(BasicArtName(r), static_cast<uint16_t>(BasicArtId(r)), static_cast<uint16_t>(level / 2));
        if (i < 0) break;
        TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(i)];
        e.Current.Changed = 0;
        e.Backup = e.Current;
        last = std::max(last, i);
      }
      KFManager->TeachingCount = static_cast<uint8_t>(std::max<int32_t>(KFManager->TeachingCount, last + 1));
      KFManager->TeachingReady = true;
    }
    CorrectEntries();
    ShowEntryCount(KFManager->TeachingCount);
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetFocus(Memo ? static_cast<Tqo_GrBasic*>(Memo) : this);
  MenuHandler->SetModal(true, this);
}

void Tmek_WuGonTrain::CorrectEntries() {
  for (int32_t i = 0; i < teaching::kEntries; ++i) CorrectEntry(i);
}

// The entry's level brought within what the master can teach now; a
// corrected level goes to the server at once, and the backup takes it too
// since the server now holds it.
void Tmek_WuGonTrain::CorrectEntry(int32_t index) {
  TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(index)];
  const int32_t id = e.Current.SkillId;
  if (id == 0 || !e.InUse()) return;
  const int32_t level = e.Current.Level;
  const bool sect = OwnHasSect();
  int32_t corrected = level;
  const int32_t row = BasicArtRowOfId(id);
  if (row >= 0) {
    const int32_t own = OwnBasicLevel(row);
    const int32_t cap = sect ? own : NoSectTeachingCap(own);
    if (cap < level) corrected = cap;
    else if (own / 2 > level) corrected = own / 2;
  } else {
    const int32_t own = OwnArtLevel(id);
    if (own < 0) return;
    const int32_t cap = sect ? own : NoSectTeachingCap(own);
    if (cap < level) corrected = cap;
  }
  if (corrected == level) return;
  e.Current.Level = static_cast<uint16_t>(corrected);
  if (e.Backup.SkillId == e.Current.SkillId) e.Backup.Level = e.Current.Level;
  if (MsgSender) MsgSender->SendTeachingList(Int16ToBytes(static_cast<uint32_t>(id)) + Int16ToBytes(static_cast<uint32_t>(corrected)));
}

void Tmek_WuGonTrain::ShowEntryCount(int32_t count) {
  if (!RightBar) return;
  RightBar->SetCount(count);
  RightBar->ResetPosition();
}

void Tmek_WuGonTrain::Close() {
  if (!Saved && KFManager) KFManager->TeachingCount = static_cast<uint8_t>(RestoreTeachingEntries());
  Saved = true;
  WithdrawWindow(this);
  if (mek_WuGonTrain == this) FreeGlobalLater(mek_WuGonTrain);
}

void Tmek_WuGonTrain::SelectTab(int32_t tab) {
  if (tab != 1 && tab != 2) return;
  CurrentTab = tab;
  for (size_t i = 0; i < Tabs.size(); ++i)
    if (Tabs[i]) Tabs[i]->SetSelected(static_cast<int32_t>(i) + 1 == tab);
  if (!LeftBar) return;
  LeftBar->SetCount(tab == 1 ? teaching::kBasicRows : static_cast<int32_t>(OwnArts.size()));
  LeftBar->ResetPosition();
}

void Tmek_WuGonTrain::Save() {
  using namespace wugon_train;
  const std::string pairs = SaveTeachingEntries();
  if (!pairs.empty()) {
    if (MsgSender) MsgSender->SendTeachingList(pairs);
    Notice("你要传授的武功等级已经设定成功", kLevelColour);
  }
  if (KFManager) {
    const std::string text = MemoText();
    if (WithoutFinalLineEnd(text) != WithoutFinalLineEnd(KFManager->TeachingIntro)) {
      if (MsgSender) MsgSender->SendTeachingIntro(WithoutFinalLineEnd(text));
      KFManager->TeachingIntro = CutTextAt(text, teaching::kIntroBytes);
    }
  }
  Saved = true;
}

void Tmek_WuGonTrain::Cancel() {
  const int32_t count = RestoreTeachingEntries();
  if (KFManager) KFManager->TeachingCount = static_cast<uint8_t>(count);
  if (SelectedEntry >= count) SelectedEntry = -1;
  ShowEntryCount(count);
  Saved = true;
}

void Tmek_WuGonTrain::PickLeftRow(int32_t row) {
  using namespace wugon_train;
  if (!KFManager || row < 0) return;
  std::string name;
  int32_t id = 0;
  uint16_t level = 0;
  if (CurrentTab == 1) {
    if (row >= teaching::kBasicRows) return;
    if (OwnBasicLevel(row) == 0) return Notice(kZeroBasic, kChoiceColour);
    name = BasicArtName(row);
    id = BasicArtId(row);
  } else {
    if (row >= static_cast<int32_t>(OwnArts.size())) return;
    id = OwnArts[static_cast<size_t>(row)].SkillId;
    name = OwnArts[static_cast<size_t>(row)].Name;
    const bool sect = OwnHasSect();
    if (KFManager->SkillPower(id, 100) > kOwnArtPowerCap) return Notice(kTooStrong, kChoiceColour);
    const uint8_t kind = KFManager->SkillKind(id);
    if (kind == 1 || kind == 2 || kind == 4) return Notice(kNotTeachable, kChoiceColour);
    if (IsBarredArt(id)) return Notice(kNotTeachable, kChoiceColour);
    if (id >= kFirstBarredPair && id <= kLastBarredPair) return Notice(kNotTeachable, kChoiceColour);
    if (!sect && id > teaching::kFirstSelfMadeId && TeachingArtPower(id) > kSelfMadePowerCap)
      return Notice(kSelfMadeTooStrong, kChoiceColour);
    if (!sect && id < teaching::kFirstSelfMadeId) return Notice(kNoSect, kChoiceColour);
    if (id > teaching::kFirstSelfMadeId) level = static_cast<uint16_t>(NoSectTeachingCap(std::max(0, OwnArtLevel(id))));
  }
  if (FindTeachingEntry(CutTextAt(name, teaching::kNameBytes)) >= 0) return Notice(kListed, kChoiceColour);
  const int32_t added = AddTeachingEntry(name, static_cast<uint16_t>(id), level);
  if (added < 0) return;
  // A fill below the count (after an undo freed entries) keeps the rows
  // after it listed.
  KFManager->TeachingCount = static_cast<uint8_t>(std::max<int32_t>(KFManager->TeachingCount, added + 1));
  ShowEntryCount(KFManager->TeachingCount);
  Saved = false;
}

void Tmek_WuGonTrain::PickRightRow(int32_t row) {
  if (!KFManager || row < 0 || row >= KFManager->TeachingCount || row >= teaching::kEntries) return;
  if (SelectedEntry >= 0 && SelectedEntry < teaching::kEntries)
    KFManager->TeachingList[static_cast<size_t>(SelectedEntry)].Current.Selected = 0;
  SelectedEntry = row;
  KFManager->TeachingList[static_cast<size_t>(row)].Current.Selected = 1;
  if (TextInputForm)
    TextInputForm->AskNumber(
        "输入欲传授等级", 0,
        [](bool ok, int32_t level) {
          if (mek_WuGonTrain) mek_WuGonTrain->OnLevelEntered(ok, level);
        },
        this);
}

void Tmek_WuGonTrain::OnLevelEntered(bool ok, int32_t a) {
  using namespace wugon_train;
  if (!ok || !KFManager || SelectedEntry < 0 || SelectedEntry >= teaching::kEntries) return;
  TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(SelectedEntry)];
  const int32_t id = e.Current.SkillId;
  const bool sect = OwnHasSect();
  const int32_t row = BasicArtRowOfId(id);
  if (row < 0) {
    const int32_t own = OwnArtLevel(id);
    if (sect && own >= 0 && own < a) return Notice(kAboveOwn, kLevelColour);
    if (!sect && NoSectTeachingCap(std::max(0, own)) < a) return Notice(CapNotice(NoSectTeachingCap(std::max(0, own))), kLevelColour);
  } else {
    const int32_t own = OwnBasicLevel(row);
    if ((id == kPoisonArt || id == kMedicineArt) && a > kPoisonMedicineCap)
      return Notice("此基本武功传授不能超过120级", kLevelColour);
    if (a > kBasicCap) return Notice("此基本武功传授不能超过140级", kLevelColour);
    if (sect && own < a) return Notice(kAboveOwn, kLevelColour);
    if (!sect && NoSectTeachingCap(own) < a) return Notice(CapNotice(NoSectTeachingCap(own)), kLevelColour);
    if (a < own / 2) return Notice(HalfNotice(own / 2), kLevelColour);
  }
  // A level outside the entry's 16 bits (an art the skill table no longer
  // holds is not capped) is not taken.
  if (a < 0 || a > 0xFFFF) {
    WriteErrorLog("teaching level " + std::to_string(a) + " out of range refused");
    return;
  }
  e.Current.Level = static_cast<uint16_t>(a);
  e.Current.Changed = 1;
  Saved = false;
}

std::string Tmek_WuGonTrain::RowText(const std::string& name, int32_t level) {
  using namespace wugon_train;
  return PadRight(name, kNameWidth) + PadLeft(std::to_string(level), kLevelWidth);
}

std::string Tmek_WuGonTrain::BasicRowText(int32_t row) const { return RowText(BasicArtName(row), OwnBasicLevel(row)); }

std::string Tmek_WuGonTrain::OwnArtRowText(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(OwnArts.size())) return std::string();
  const TOwnArt& art = OwnArts[static_cast<size_t>(index)];
  return RowText(art.Name, std::max(0, OwnArtLevel(art.SkillId)));
}

std::string Tmek_WuGonTrain::TaughtRowText(int32_t index) const {
  if (!KFManager || index < 0 || index >= teaching::kEntries) return std::string();
  const TTeachingHalf& e = KFManager->TeachingList[static_cast<size_t>(index)].Current;
  return RowText(e.Name, e.Level);
}

namespace wugon_train {

// The row of a list under a window point: one of the shown rows, the
// scroll position added; -1 when none.
int32_t ListRowAt(const TDru_ScrollBar* bar, int32_t left, int32_t right, int32_t x, int32_t y) {
  if (!bar || x < left || x > right || y < W::kRowTop) return -1;
  const int32_t i = (y - W::kRowTop) / W::kRowStep;
  if (y - W::kRowTop - i * W::kRowStep > W::kRowHeight) return -1;
  if (i >= bar->VisibleRows || i >= W::kVisibleRows) return -1;
  return bar->Position + i;
}

}  // namespace wugon_train

int32_t Tmek_WuGonTrain::LeftRowAt(int32_t x, int32_t y) const {
  return wugon_train::ListRowAt(LeftBar, kLeftListLeft, kLeftListRight, x, y);
}

int32_t Tmek_WuGonTrain::RightRowAt(int32_t x, int32_t y) const {
  return wugon_train::ListRowAt(RightBar, kRightListLeft, kRightListRight, x, y);
}

std::string Tmek_WuGonTrain::MemoText() const { return (Memo ? Memo->GetText() : std::string()) + wugon_train::kLineEnd; }

void Tmek_WuGonTrain::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t left = LeftRowAt(x - Left, y - Top);
  if (left >= 0) return PickLeftRow(left);
  const int32_t right = RightRowAt(x - Left, y - Top);
  if (right >= 0) PickRightRow(right);
}

void Tmek_WuGonTrain::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

void Tmek_WuGonTrain::Draw(const TPaintContext& ctx) {
  using namespace wugon_train;
  if (CachePicDB) CachePicDB->DrawPicture(Background, ctx.Target, Left, Top, 1);
  const Tqo_Player* own = OwnPlayer();
  const std::string title = own && !PlayerSectName(*own).empty() ? PlayerSectName(*own) : std::string("无");
  DrawOutlinedText(ctx.Target, Left + kTitleX, Top + kTitleY, title, kYellow, kPlainOutline);
  DrawOutlinedText(ctx.Target, Left + kTitleX, Top + kIntroHeadY, "自我介绍", kYellow, kPlainOutline);
  DrawOutlinedText(ctx.Target, Left + kLeftListLeft, Top + kHeadY, "武功一览", kYellow, kPlainOutline);
  DrawOutlinedText(ctx.Target, Left + kLeftLevelHeadX, Top + kHeadY, "等级", kYellow, kPlainOutline);
  DrawOutlinedText(ctx.Target, Left + kRightListLeft, Top + kHeadY, "徒弟可学武功", kYellow, kPlainOutline);
  DrawOutlinedText(ctx.Target, Left + kRightLevelHeadX, Top + kHeadY, "可学级数", kYellow, kPlainOutline);
  const int32_t mx = MenuHandler ? MenuHandler->MouseX - Left : -1, my = MenuHandler ? MenuHandler->MouseY - Top : -1;
  const int32_t hoverLeft = LeftRowAt(mx, my), hoverRight = RightRowAt(mx, my);
  if (LeftBar)
    for (int32_t i = 0; i < LeftBar->VisibleRows && i < kVisibleRows; ++i) {
      const int32_t row = LeftBar->Position + i;
      const std::string text = CurrentTab == 1 ? BasicRowText(row) : OwnArtRowText(row);
      DrawRow(ctx, Left + kLeftListLeft, Top + kRowTop + kRowStep * i, text, row == hoverLeft);
    }
  if (RightBar && KFManager)
    for (int32_t i = 0; i < RightBar->VisibleRows && i < kVisibleRows; ++i) {
      const int32_t row = RightBar->Position + i;
      const bool selected = row < teaching::kEntries && KFManager->TeachingList[static_cast<size_t>(row)].Current.Selected;
      DrawRow(ctx, Left + kRightListLeft, Top + kRowTop + kRowStep * i, TaughtRowText(row), row == hoverRight || selected);
    }
}

void Tmek_WuGonTrain::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
