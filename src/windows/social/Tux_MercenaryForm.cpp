#include "windows/social/Tux_MercenaryForm.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/HomeTables.h"
#include "text/MercenaryTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

Tux_MercenaryForm* Tux_MercenaryFormWindow = nullptr;

namespace mercenary_form {

using W = Tux_MercenaryForm;

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kGreen = 0x07E0, kRed = 0xF800;
constexpr int32_t kLineHeight = 20, kTextWidth = 480;
constexpr int32_t kModeLineBytes = 30, kDescriptionLineBytes = 20;
constexpr int32_t kFirstStyle = 1, kLastStyle = 20;
constexpr int32_t kPreviewX = 550, kHouseX = 450, kHouseY = 260;
constexpr int32_t kPreviewDirection = 4, kPreviewPose = 3;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {552, 30, 0, 0}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::IgnoreClose>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"map011"}, .Bounds = {30, 310, 25, 25}, .Slot = ChildSlot<&W::LeftArrow>,
     .Event = Call<&W::Previous>},
    {.Kind = TChildKind::Button, .Picture = {"map012"}, .Bounds = {545, 310, 25, 25}, .Slot = ChildSlot<&W::RightArrow>,
     .Event = Call<&W::Next>},
};

// The four title letters of each mode; "\xB6\xC4" and "\xB6\xB1" are the
// traditional-encoding codes of the two letters of "hire", kept as bytes.
struct TTitle {
  int32_t Mode;
  const char* Letters[4];
};
const TTitle kTitles[] = {
    {W::kAttributesMode, {"\xB6\xC4", "兵", "属", "性"}},
    {W::kHireMode, {"\xB6\xB1", "用", "\xB6\xC4", "兵"}},
    {W::kCollectMode, {"领", "取", "\xB6\xC4", "兵"}},
    {W::kHouseMode, {"购", "买", "房", "屋"}},
};

// A name cut to `bytes` without splitting a double-byte character.
std::string CutName(const std::string& name, size_t bytes) { return CutTextAt(name, bytes); }

}  // namespace mercenary_form

Tux_MercenaryForm::Tux_MercenaryForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("alf001");
  HousePicture = UiPicture("home07");
  BuildChildren(this, mercenary_form::kChildren);
  List = new Tux_ListForm;
  List->Caption = "请点选佣兵行动模式";
  RegisterWindow(List, false);
  for (int32_t i = 0; i < kMercenaryActionModeCount; ++i) List->SetEntry(i, i, MercenaryActionModes[static_cast<size_t>(i)].Name);
  FrameTime = GameClockMs();
}

Tux_MercenaryForm::~Tux_MercenaryForm() { FreeWindowObject(List); }

Tux_MercenaryForm& Tux_MercenaryForm::Open() {
  if (!Tux_MercenaryFormWindow) CreateGlobalWindow(Tux_MercenaryFormWindow, "Tux_MercenaryFormWindow", false);
  return *Tux_MercenaryFormWindow;
}

void Tux_MercenaryForm::SetEntries(std::vector<TMercenaryEntry> entries) {
  for (TMercenaryEntry& e : entries) e.Name = mercenary_form::CutName(e.Name, kNameBytes);
  Entries = std::move(entries);
}

void Tux_MercenaryForm::ShowMode(int32_t mode) {
  Mode = mode;
  if (mode == kHouseMode) {
    First = mercenary_form::kFirstStyle;
    Last = mercenary_form::kLastStyle;
    Current = std::clamp(Current, First, Last);
  } else {
    First = 0;
    Last = static_cast<int32_t>(Entries.size()) - 1;
    Current = 0;
  }
  LoadShown();
  UpdateArrows();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  ShowModeButtons();
}

void Tux_MercenaryForm::ShowList(int32_t kind) {
  if (List) List->ShowList(kind);
}

bool Tux_MercenaryForm::ListShown() const { return List && List->Visible; }

void Tux_MercenaryForm::OpenAttributes(const std::vector<TMercenaryEntry>& entries, bool battle) {
  SetEntries(entries);
  RequestedMode = kAttributesMode;
  if (battle) ShowList(0);
  else ShowMode(kAttributesMode);
}

void Tux_MercenaryForm::OpenHire(const std::vector<TMercenaryEntry>& offers) {
  SetEntries(offers);
  RequestedMode = kHireMode;
  ShowMode(kHireMode);
}

void Tux_MercenaryForm::OpenCollect() {
  RequestedMode = kCollectMode;
  Hide();
}

void Tux_MercenaryForm::OpenHousePurchase() {
  RequestedMode = kHouseMode;
  const THousePlotGroup group = HousePlotGroupStyles(SelectedPlotGroup());
  Current = group.StartStyle != 0 ? group.StartStyle : mercenary_form::kFirstStyle;
  ShowMode(kHouseMode);
}

void Tux_MercenaryForm::TakeServerList(std::vector<TMercenaryEntry> entries, bool show) {
  SetEntries(std::move(entries));
  if (!show) {
    if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
    else SetVisible(false);
    return;
  }
  if (ListShown()) {
    if (List && Role) List->Highlighted = Role->CurrentMercenaryByte();
    return;
  }
  ShowMode(RequestedMode);
}

int32_t Tux_MercenaryForm::SelectedPlotGroup() { return mek_homeHandle ? HousePlotGroup(mek_homeHandle->SelectedTable) : 0; }

void Tux_MercenaryForm::UpdateArrows() {
  int32_t first = First, last = Last;
  if (Mode == kHouseMode) {
    const THousePlotGroup group = HousePlotGroupStyles(SelectedPlotGroup());
    if (group.StartStyle != 0) {
      first = group.FirstStyle;
      last = group.LastStyle;
    }
  }
  if (LeftArrow) LeftArrow->SetEnabled(Current > first);
  if (RightArrow) RightArrow->SetEnabled(Current < last);
}

void Tux_MercenaryForm::Previous() {
  if (Current > First) --Current;
  if (Mode == kHouseMode) {
    const THousePlotGroup group = HousePlotGroupStyles(SelectedPlotGroup());
    if (group.StartStyle != 0) Current = std::clamp(Current, group.FirstStyle, group.LastStyle);
  }
  LoadShown();
  UpdateArrows();
}

void Tux_MercenaryForm::Next() {
  if (Current < Last) ++Current;
  if (Mode == kHouseMode) {
    const THousePlotGroup group = HousePlotGroupStyles(SelectedPlotGroup());
    if (group.StartStyle != 0) Current = std::clamp(Current, group.FirstStyle, group.LastStyle);
  }
  LoadShown();
  UpdateArrows();
}

void Tux_MercenaryForm::LoadShown() {
  if (Mode == kHouseMode) {
    const int32_t style = std::clamp(Current, mercenary_form::kFirstStyle, mercenary_form::kLastStyle);
    const Rmek_HomeStyle& s = HomeStyleTable[static_cast<size_t>(style - 1)];
    HouseName = s.name;
    HouseStyle = s.styleNumber;
    HouseFloors = s.floors;
    HouseDownPayment = s.downPayment;
    HouseTotalPrice = s.totalPrice;
    HouseTax = s.houseTax;
    const TRect cell = HouseCell(style);
    HouseCellLeft = cell.Left;
    HouseCellTop = cell.Top;
    Figure = 0;
    return;
  }
  if (Mode == kAttributesMode) {
    Shown = {};
    if (Role) {
      Shown.Kind = Role->MercenaryKind();
      Shown.Name = mercenary_form::CutName(Role->CurrentMercenaryName(), kNameBytes);
      Shown.Level = Role->MercenaryLevel();
      Shown.Exp = Role->MercenaryExp();
      Shown.Hp = Role->MercenaryHp();
      Shown.MaxHp = Role->MercenaryMaxHp();
      Shown.State = Role->CurrentMercenaryByte();
    }
  } else if (Current >= 0 && Current < static_cast<int32_t>(Entries.size())) {
    Shown = Entries[static_cast<size_t>(Current)];
  } else {
    Shown = {};
  }
  Figure = MercenaryPreviewFigure(Shown.Kind);
}

std::vector<std::string> Tux_MercenaryForm::LineBreak(const std::string& text, int32_t limit) {
  std::vector<std::string> lines;
  if (limit < 2 || static_cast<int32_t>(text.size()) <= limit - 1) {
    if (!text.empty()) lines.push_back(text);
    return lines;
  }
  size_t start = 0, at = 0;
  while (at < text.size()) {
    const size_t step = (static_cast<uint8_t>(text[at]) & 0x80) != 0 ? 2 : 1;
    at = std::min(at + step, text.size());
    if (static_cast<int32_t>(at - start) >= limit) {
      lines.push_back(text.substr(start, at - start));
      start = at;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

TRect Tux_MercenaryForm::HouseCell(int32_t style) {
  const PlotRect cell = HomeStyleCell(style);
  return {cell.left, cell.top, cell.right, cell.bottom};
}

int32_t Tux_MercenaryForm::PreviewY(int32_t figure) {
  switch (figure) {
    case 10020: case 10238: case 10317: case 10320: return 315;
    case 10386: return 290;
    default: return 300;
  }
}

void Tux_MercenaryForm::Hide() {
  if (MenuHandler) MenuHandler->HideLater(this);
  else SetVisible(false);
}

void Tux_MercenaryForm::Cancel() { Hide(); }

void Tux_MercenaryForm::Confirm() {
  if (Mode == kHireMode) {
    if (Current < 0 || Current >= static_cast<int32_t>(Entries.size())) return;
    PendingKind = Entries[static_cast<size_t>(Current)].Kind;
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "是否花费" + std::to_string(Entries[static_cast<size_t>(Current)].Price) + "雇用佣兵",
                             [this](bool ok, int32_t) { OnHireConfirmed(ok); }, this);
    return;
  }
  if (Mode == kCollectMode) {
    if (Current < 0 || Current >= static_cast<int32_t>(Entries.size())) return;
    PendingName = Entries[static_cast<size_t>(Current)].Name;
    PendingIndex = Current;
    PendingKind = Entries[static_cast<size_t>(Current)].Kind;
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "是否领取佣兵-" + PendingName, [this](bool ok, int32_t) { OnCollectConfirmed(ok); },
                             this);
    return;
  }
  if (Mode != kHouseMode) return;
  LoadShown();
  const int32_t plotGroup = SelectedPlotGroup();
  if (plotGroup == 0 || HouseStyleGroup(HouseStyle) != plotGroup)
    return Notice("此房屋款式不能在此空地建造 请注意家的种类及家的方向");
  if (HouseDownPayment >= 0 && static_cast<int64_t>(HouseDownPayment) > static_cast<int64_t>(Role ? Role->Money : 0))
    return Notice("你的金钱不足, 购买失败");
  Hide();
  if (MsgSender)
    MsgSender->SendHousePurchase(SceneCtrl ? SceneCtrl->MapNumber : 0, mek_homeHandle ? mek_homeHandle->SelectedPlot : 0,
                                 HouseStyle);
}

void Tux_MercenaryForm::OnHireConfirmed(bool yes) {
  if (!yes || !TextInputForm) return;
  if (TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(kNameBytes);
  TextInputForm->AskText("请输入佣兵姓名后按下确定(以后不能修改)",
                         [this](bool ok, const std::string& name) { OnMercenaryName(ok, name); }, this);
}

void Tux_MercenaryForm::OnMercenaryName(bool ok, const std::string& name) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  if (ok && MsgSender)
    MsgSender->SendMercenaryHire(MercenaryKindNumberOfId(PendingKind), mercenary_form::CutName(name, kNameBytes));
  Hide();
}

void Tux_MercenaryForm::OnCollectConfirmed(bool yes) {
  if (!yes) return;
  // A list that came meanwhile may hold another mercenary at that place,
  // or none: then nothing goes out.
  const bool same = PendingIndex >= 0 && PendingIndex < static_cast<int32_t>(Entries.size()) &&
                    Entries[static_cast<size_t>(PendingIndex)].Name == PendingName &&
                    Entries[static_cast<size_t>(PendingIndex)].Kind == PendingKind;
  if (same && MsgSender) MsgSender->SendMercenaryClaim(PendingIndex + 1);
  Hide();
}

void Tux_MercenaryForm::OnDismissConfirmed(bool yes) {
  if (!yes || !Role || Role->CurrentMercenary < 1 || Role->CurrentMercenary > 4) return;
  if (MsgSender) MsgSender->SendMercenaryDismiss(Role->CurrentMercenary);
  Hide();
}

std::vector<TDrawnText> Tux_MercenaryForm::FrameTexts() const {
  using namespace mercenary_form;
  std::vector<TDrawnText> texts;
  const auto label = [&](int32_t x, int32_t y, const std::string& text) {
    texts.push_back({Left + x, Top + y, text, kYellow, 0, kLineHeight, kTextWidth});
  };
  const auto value = [&](int32_t x, int32_t y, const std::string& text) {
    texts.push_back({Left + x, Top + y, text, kWhite, 0, kLineHeight, kTextWidth});
  };
  const auto lines = [&](int32_t x, int32_t y, const std::string& text, int32_t limit) {
    for (const std::string& line : LineBreak(text, limit)) {
      value(x, y, line);
      y += kLineHeight;
    }
  };
  for (const TTitle& title : kTitles) {
    if (title.Mode != Mode) continue;
    for (int32_t i = 0; i < 4; ++i)
      texts.push_back({Left + 136 + 100 * i, Top + 20, title.Letters[i], kYellow, 0, 24, 48, true});
  }
  if (Mode == kHouseMode) {
    label(80, 100, "房屋种类");
    value(160, 100, HouseName);
    label(80, 140, "楼层");
    value(120, 140, std::to_string(HouseFloors));
    label(80, 180, "房屋税金");
    value(160, 180, std::to_string(HouseTax) + " 两");
    label(80, 260, HousePriceLabels[1]);
    value(160, 260, std::to_string(HouseDownPayment) + " " + " 两");
    label(80, 300, HousePriceLabels[0]);
    value(160, 300, std::to_string(HouseTotalPrice) + " " + " 两");
    label(260, 100, "说明");
    lines(260, 120, HouseDescriptionOf(HouseStyle), kDescriptionLineBytes);
  } else {
    label(80, 100, "姓名");
    value(120, 100, Shown.Name);
    label(80, 130, "等级");
    value(120, 130, std::to_string(Shown.Level));
    label(80, 160, "经验值");
    value(140, 160, std::to_string(Shown.Exp));
    label(80, 190, "气/气Max");
    value(100, 210, std::to_string(Shown.Hp) + "/" + std::to_string(Shown.MaxHp));
    if (Mode == kAttributesMode) {
      const TMercenaryActionMode& mode = MercenaryActionModeOf(Shown.State);
      label(80, 240, "行动模式");
      lines(100, 260, std::string(mode.Name) + "(" + mode.Explanation + ")", kModeLineBytes);
    } else if (Mode == kHireMode) {
      label(80, 300, "价钱");
      value(120, 300, std::to_string(Shown.Price) + " " + "两");
    }
    label(220, 100, "说明");
    lines(260, 120, MercenaryDescriptionOf(Shown.Kind), kDescriptionLineBytes);
  }
  if (Mode == kHireMode || Mode == kHouseMode) {
    const std::string position = Mode == kHireMode ? std::to_string(Current + 1) + "/" + std::to_string(Last + 1)
                                                   : std::to_string(Current) + "/" + std::to_string(Last);
    texts.push_back({Left + 515 - 8 * static_cast<int32_t>(position.size()), Top + 90, position, kWhite, 0, kLineHeight,
                     kTextWidth});
  }
  return texts;
}

void Tux_MercenaryForm::StepAnimation() {
  const uint32_t now = GameClockMs();
  if (now - FrameTime <= kAnimationMs) return;
  Frame = Frame >= kLastFrame ? 0 : Frame + 1;
  FrameTime = now;
}

void Tux_MercenaryForm::Draw(const TPaintContext& ctx) {
  using namespace mercenary_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  LoadShown();
  DrawTexts(ctx.Target, FrameTexts());
  StepAnimation();
  if (Mode == kHireMode || Mode == kCollectMode) {
    if (Figure != 0 && Mainrole) {
      Tqo_PlainPic screen;
      screen.Attach(ctx.Target);
      Mainrole->DrawFigureOnScreen(screen, kPreviewX, PreviewY(Figure), TRect{}, Figure, kPreviewPose, kPreviewDirection,
                                   Frame);
    }
  } else if (Mode == kHouseMode && CachePicDB) {
    const TRect cell = HouseCell(HouseStyle);
    CachePicDB->DrawPictureRect(HousePicture, ctx.Target, kHouseX, kHouseY, cell, 1);
  }
}

void Tux_MercenaryForm::ShowModeButtons() {
  const bool buttons = Mode != kAttributesMode;
  for (Tqo_Button* b : {OkButton, CancelButton, LeftArrow, RightArrow})
    if (b && b->Visible != buttons) b->SetVisible(buttons);
}

void Tux_MercenaryForm::Paint(const TPaintContext& ctx) {
  using namespace mercenary_form;
  if (!Visible) return;
  ShowModeButtons();
  Draw(ctx);
  if (Mode == kAttributesMode) {
    const bool overDismiss = ctx.MouseX >= Left + kDismissLeft && ctx.MouseX <= Left + kDismissRight &&
                             ctx.MouseY >= Top + kTextButtonTop && ctx.MouseY <= Top + kTextButtonBottom;
    const bool overMode = ctx.MouseX >= Left + kModeLeft && ctx.MouseX <= Left + kModeRight &&
                          ctx.MouseY >= Top + kTextButtonTop && ctx.MouseY <= Top + kTextButtonBottom;
    DrawTexts(ctx.Target, {{Left + kDismissLeft, Top + kTextButtonTop, "解雇佣兵", overDismiss ? kRed : kGreen, 0,
                            kLineHeight, kTextWidth},
                           {Left + kModeLeft, Top + kTextButtonTop, "更改行动模式", overMode ? kRed : kGreen, 0,
                            kLineHeight, kTextWidth}});
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_MercenaryForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft || Mode != kAttributesMode) return;
  const int32_t wx = x - Left, wy = y - Top;
  if (wy < kTextButtonTop || wy > kTextButtonBottom) return;
  if (wx >= kDismissLeft && wx <= kDismissRight) {
    PendingName = mercenary_form::CutName(Role ? Role->CurrentMercenaryName() : std::string(), kNameBytes);
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "是否解雇佣兵-" + PendingName + "?", [this](bool ok, int32_t) { OnDismissConfirmed(ok); },
                             this);
  } else if (wx >= kModeLeft && wx <= kModeRight) {
    ShowList(0);
  }
}

void InstallMercenaryWindowHooks() {
  FreeGlobal(&MercenaryWindowHooks);
  MercenaryWindowHooks.ShowEntries.Set([](const std::vector<TMercenaryEntry>& entries, bool battle) {
    Tux_MercenaryForm::Open().OpenAttributes(entries, battle);
  });
  MercenaryWindowHooks.ShowOffers.Set(
      [](const std::vector<TMercenaryEntry>& offers) { Tux_MercenaryForm::Open().OpenHire(offers); });
  MercenaryWindowHooks.OpenList.Set([] { Tux_MercenaryForm::Open().OpenCollect(); });
  MercenaryWindowHooks.OfferHousePurchase.Set([] { Tux_MercenaryForm::Open().OpenHousePurchase(); });
  StageLifetime().Record("MercenaryWindowHooks", &MercenaryWindowHooks,
                         [](void* hooks) { static_cast<TMercenaryWindowHooks*>(hooks)->Clear(); });
}
