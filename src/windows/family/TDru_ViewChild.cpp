#include "windows/family/TDru_ViewChild.h"

#include <cmath>
#include <cstring>

#include "core/FileLog.h"
#include "core/GameCalendar.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "core/TextUtils.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/FillListWindow.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

TDru_ViewChild* Dru_ViewChild = nullptr;

namespace view_child {

using W = TDru_ViewChild;

constexpr uint16_t kBlue = 0x001F, kWhite = 0xFFFF, kYellow = 0xFFE0;
constexpr int32_t kLabelX = 234, kFirstRowY = 60, kRowStep = 25, kLineHeight = 16, kTextWidth = 260;
constexpr int32_t kSpeechDx = -20, kSpeechDy = -100;
constexpr int32_t kClickLeft = -50, kClickTop = -70, kClickRight = 18, kClickBottom = -25;
constexpr size_t kNameBytes = 17;
constexpr const char* kNoneToVisit = "目前没有未成年小孩可以探视";
constexpr const char* kNoneToTakeBack = "目前没有成年小孩可以领回";
constexpr const char* kSeparator = "@#@";
constexpr int32_t kTakeBackFamily = 255, kTakeBackKind = 117;
constexpr uint8_t kGrownUp = 5;
constexpr uint8_t kDearest = 15;  // intimacy above it keeps a grown child from the visit

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {474, 9, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"map011"}, .Bounds = {W::kPrevX, W::kStepY, W::kStepSize, W::kStepSize},
     .Slot = ChildSlot<&W::PrevButton>, .Event = Call<&W::PrevChild>},
    {.Kind = TChildKind::Button, .Picture = {"map012"}, .Bounds = {W::kNextX, W::kStepY, W::kStepSize, W::kStepSize},
     .Slot = ChildSlot<&W::NextButton>, .Event = Call<&W::NextChild>},
};

// The six waypoints of a stage (stages 3 and 4 do not walk).
void FillWaypoints(uint8_t stage, std::array<TViewPoint, 6>& points) {
  if (stage == 1) {
    points = {{{50, 175}, {181, 175}, {50, 252}, {181, 252}, {50, 326}, {181, 326}}};
  } else if (stage == 2) {
    for (TViewPoint& p : points) p = {55 + ProgramRandom(430), 417};
  } else {
    points = {};
  }
}

TViewPoint StartPointOf(uint8_t stage) {
  if (stage == 1) return {120, 260};
  if (stage == 2) return {115, 270};
  return {115, 260};
}

// The stage the figure is drawn for: a grown child is visited as stage 4,
// a byte outside the stages is a baby.
uint8_t FigureStage(uint8_t stage) {
  if (stage == kGrownUp) return 4;
  return stage >= 1 && stage <= 4 ? stage : 1;
}

// The number in decimal with leading zeros to `width` digits.
std::string Digits(int value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace view_child

bool TDru_ViewChild::DecodeChildren(const std::string& payload, std::vector<TChildListRecord>& out) {
  using namespace view_child;
  if (payload.empty()) return false;
  const size_t count = static_cast<uint8_t>(payload[0]);
  if ((payload.size() - 1) / kListRecordBytes < count) return false;
  std::vector<TChildListRecord> records;
  records.reserve(count);
  const auto* bytes = reinterpret_cast<const uint8_t*>(payload.data()) + 1;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* b = bytes + i * kListRecordBytes;
    TChildListRecord r;
    r.Id = GetU16(b);
    r.Guardian = b[2];
    r.Sex = b[3];
    r.Stage = b[4];
    r.TakenBack = b[5];
    r.Birthday = static_cast<uint32_t>(GetI32(b + 6));
    r.Name = GetShortString(b + 10, kNameBytes);
    r.FatherName = GetShortString(b + 27, kNameBytes);
    r.MotherName = GetShortString(b + 44, kNameBytes);
    r.FatherIntimacy = b[61];
    r.MotherIntimacy = b[62];
    records.push_back(std::move(r));
  }
  out = std::move(records);
  return true;
}

bool TDru_ViewChild::DecodeVisits(const std::string& payload, std::vector<TChildVisitRecord>& out) {
  if (payload.empty()) return false;
  const size_t count = static_cast<uint8_t>(payload[0]);
  if ((payload.size() - 1) / kVisitRecordBytes < count) return false;
  std::vector<TChildVisitRecord> records(count);
  for (size_t i = 0; i < count; ++i) {
    const char* b = payload.data() + 1 + i * kVisitRecordBytes;
    records[i].Id = GetU16(reinterpret_cast<const uint8_t*>(b));
    std::memcpy(&records[i].FatherVisit, b + 2, sizeof(double));
    std::memcpy(&records[i].MotherVisit, b + 10, sizeof(double));
  }
  out = std::move(records);
  return true;
}

std::string TDru_ViewChild::IntimacyText(uint8_t sixteenths) {
  return std::to_string(sixteenths * 100 / 16) + " %";
}

std::string TDru_ViewChild::VisitDateText(double visit) {
  using namespace view_child;
  // No date formatting of a value that is no date: NaN, infinities and
  // values past the calendar show nothing.
  if (!std::isfinite(visit)) return {};
  if (visit < 1.0) return "没有探视过";
  if (!IsCalendarDate(visit)) return {};
  const platform::LocalTime t = platform::DecodeDateTime(visit);
  return Digits(t.year, 4) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + "," +
         Digits(t.hour, 2) + ":" + Digits(t.minute, 2);
}

uint16_t TDru_ViewChild::LookIdOf(uint8_t stage, uint8_t sex) {
  const uint8_t s = view_child::FigureStage(stage);
  if (sex == 1) return static_cast<uint16_t>(10589 + s);
  return s == 1 ? kBabyLook : static_cast<uint16_t>(10592 + s);
}

TDru_ViewChild::TDru_ViewChild() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackPicture = UiPicture("clrball3");
  FramePicture = UiPicture("clrball4");
  PanelPicture = UiPicture("lote02");
  BuildChildren(this, view_child::kChildren);
}

const TChildListRecord* TDru_ViewChild::ShownChild() const {
  return Shown < Children.size() ? &Children[Shown] : nullptr;
}

void TDru_ViewChild::ShowChildren(int32_t choice, const std::string& payload) {
  using namespace view_child;
  std::vector<TChildListRecord> records;
  if (!DecodeChildren(payload, records)) {
    WriteLog("child visit window: a child list cut short (" + std::to_string(payload.size()) + " bytes) closes it");
    return Close();
  }
  if (choice != 1 && choice != 2) {
    WriteLog("child visit window: the child list came without a nursery choice (" + std::to_string(choice) + ")");
    return Close();
  }
  if (records.empty()) {
    Notice(choice == 1 ? kNoneToVisit : kNoneToTakeBack);
    return Close();
  }
  if (choice == 2) {
    std::string text;
    for (const TChildListRecord& r : records) {
      if (r.Stage != kGrownUp) continue;
      text += std::string(kSeparator) + (r.TakenBack != 0 ? "1" : "0") + kSeparator + std::to_string(r.Id) +
              kSeparator + r.Name;
    }
    if (text.empty()) {
      Notice(kNoneToTakeBack);
      return Close();
    }
    Close();
    FillListWindow(kTakeBackFamily, kTakeBackKind, text);
    return;
  }
  Children.clear();
  for (TChildListRecord& r : records) {
    if (r.Stage == kGrownUp) {
      if (r.FatherIntimacy > kDearest && r.MotherIntimacy > kDearest) continue;
      r.Stage = 4;
    }
    Children.push_back(std::move(r));
  }
  if (Children.empty()) {
    Notice(kNoneToVisit);
    return Close();
  }
  Shown = 0;
  SelectChild(Children[0].Stage, Children[0].Sex);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Showing the window showed every child: the step buttons follow the
  // shown child again.
  ShowStepButtons();
}

std::string TDru_ViewChild::VisitTimeText(bool father) const {
  const TChildListRecord* child = ShownChild();
  if (!child) return {};
  for (const TChildVisitRecord& v : Visits)
    if (v.Id == child->Id) return VisitDateText(father ? v.FatherVisit : v.MotherVisit);
  return {};
}

void TDru_ViewChild::SetVisitTimes(const std::string& payload) {
  std::vector<TChildVisitRecord> visits;
  if (!DecodeVisits(payload, visits)) {
    WriteLog("child visit window: visit times cut short (" + std::to_string(payload.size()) + " bytes) close it");
    return Close();
  }
  Visits = std::move(visits);
  FatherVisitText = VisitTimeText(true);
  MotherVisitText = VisitTimeText(false);
}

std::string TDru_ViewChild::ParentCall() const { return Role && Role->Sex == 1 ? "Pa..Pa.." : "Ma..Ma.."; }

void TDru_ViewChild::ResetPlayPoints() {
  const int32_t r = 1 + ProgramRandom(10);
  if (r % 2 == 0) PlayPoints = {{{30, 0}, {500, 0}, {550, 589}}};
  else PlayPoints = {{{480, 0}, {0, 0}, {0, 589}}};
}

void TDru_ViewChild::SelectChild(uint8_t stage, uint8_t sex) {
  using namespace view_child;
  const uint8_t s = FigureStage(stage);
  const bool boy = sex == 1;
  if (const TChildListRecord* child = ShownChild()) {
    SexText = boy ? "男" : "女";
    BirthdayText = FormatGameDateText(child->Birthday);
    GuardianText = child->Guardian == 1 ? child->MotherName : child->FatherName;
    FatherIntimacyText = IntimacyText(child->FatherIntimacy);
    MotherIntimacyText = IntimacyText(child->MotherIntimacy);
    FatherVisitText = VisitTimeText(true);
    MotherVisitText = VisitTimeText(false);
  }
  LookId = LookIdOf(stage, sex);
  const TViewPoint at = StartPointOf(s);
  X = at.X;
  Y = at.Y;
  FillWaypoints(s, Waypoints);
  SpeechText = ParentCall();
  Action = kWalking;
  if (s == 4) {
    SpeechText = boy ? "我要做一位大侠" : "我是一个乖乖女";
    if (boy) Action = kStanding;
  }
  SpinTurns = s <= 2 ? 1 + ProgramRandom(3) : s == 3 ? 1 + ProgramRandom(5) : 0;
  ResetPlayPoints();
  // A new child starts afresh: no run, roam or speech of the child shown
  // before carries over.
  Speed = kNormalSpeed;
  PlayRun = false;
  PlayStep = 0;
  RoamCount = 0;
  WaypointTargets = 0;
  SpeechShown = false;
  Away = false;
  SpinCount = 0;
  SpinDone = false;
  AnimFrame = 0;
  PreviousWaypoint = 0;
  FigureState = kSpinning;
  const uint32_t now = GameClockMs();
  FrameStepTime = SpinStepTime = StateTime = MoveStart = now;
  Start = Target = {X, Y};
}

void TDru_ViewChild::ShowStepButtons() {
  if (PrevButton) PrevButton->SetVisible(Shown > 0);
  if (NextButton) NextButton->SetVisible(static_cast<size_t>(Shown) + 1 < Children.size());
}

void TDru_ViewChild::PrevChild() {
  if (Closed || Shown == 0) return;
  --Shown;
  SelectChild(Children[Shown].Stage, Children[Shown].Sex);
  ShowStepButtons();
}

void TDru_ViewChild::NextChild() {
  if (Closed || static_cast<size_t>(Shown) + 1 >= Children.size()) return;
  ++Shown;
  SelectChild(Children[Shown].Stage, Children[Shown].Sex);
  ShowStepButtons();
}

void TDru_ViewChild::Close() {
  if (Closed) return;
  Closed = true;
  WithdrawWindow(this);
  if (Dru_ViewChild == this) FreeGlobalLater(Dru_ViewChild);
}

void TDru_ViewChild::ShowSpeech(const std::string& text) {
  SpeechText = text;
  SpeechShown = true;
  SpeechStart = GameClockMs();
}

int32_t TDru_ViewChild::RandomWaypoint() {
  // One of the six, never the previous one: drawn among the other five.
  int32_t w = 0;
  if (PreviousWaypoint >= 1 && PreviousWaypoint <= 6) {
    w = 1 + ProgramRandom(5);
    if (w >= PreviousWaypoint) ++w;
  } else {
    w = 1 + ProgramRandom(6);
  }
  PreviousWaypoint = w;
  return w;
}

void TDru_ViewChild::ChooseTarget() {
  Start = {X, Y};
  MoveStart = GameClockMs();
  Action = kWalking;
  if (LookId == kBabyLook) {
    if (WaypointTargets < 5) {
      ++WaypointTargets;
      Target = Waypoints[static_cast<size_t>(RandomWaypoint() - 1)];
    } else if (PlayRun) {
      ++PlayStep;
      if (PlayStep >= 4) {
        PlayRun = false;
        Away = true;
        FigureState = kAway;
        StateTime = MoveStart;
        return;
      }
      Speed = kNormalSpeed;
      if (PlayStep == 3) {
        Speed = kPlaySpeed;
        PlaySoundEffect("sg09", true);
      }
      const TViewPoint& p = PlayPoints[static_cast<size_t>(PlayStep - 1)];
      Target = {p.X, p.Y + 50};
    } else {
      const int32_t x = 11 + ProgramRandom(480);
      const int32_t y = 61 + ProgramRandom(379);
      Target = {x, y};
      if (++RoamCount > 4) {
        PlayRun = true;
        PlayStep = 0;
        RoamCount = 0;
      }
    }
  } else if (LookId == kBoyToddlerLook || LookId == kGirlToddlerLook) {
    Target = Waypoints[static_cast<size_t>(RandomWaypoint() - 1)];
  } else {
    Target = {X, Y};
  }
  Facing = FacingOf8(X, Y, Target.X, Target.Y);
}

void TDru_ViewChild::StartWish() {
  FigureState = kWishing;
  Action = kStanding;
  StateTime = GameClockMs();
  if (LookId == kBabyLook) SpeechText = "我要喝Ne..Ne..";
  else if (LookId == kBoyToddlerLook || LookId == kGirlToddlerLook) SpeechText = "我要学英文";
}

void TDru_ViewChild::Walk() {
  const double dx = static_cast<double>(Target.X) - Start.X;
  const double dy = static_cast<double>(Target.Y) - Start.Y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d > 0) {
    const uint32_t t = GameClockMs() - MoveStart;
    const double part = static_cast<double>(Speed) * t / (d * 2000.0);
    // At the whole way the figure is at its target: the odd-sum step
    // (x + 1) would otherwise keep a walker going left one pixel short of
    // it for ever, and a long walk's coordinates are never computed past
    // it.
    if (part >= 1) {
      X = Target.X;
      Y = Target.Y;
      return Arrive();
    }
    int32_t x = static_cast<int32_t>(std::trunc(Start.X + dx * part));
    const int32_t y = static_cast<int32_t>(std::trunc(Start.Y + dy * part));
    if ((x + y) % 2 != 0) ++x;
    const auto held = [](int32_t v, int32_t from, int32_t to) {
      if (to > from) return v >= to ? to : v;
      if (to < from) return v <= to ? to : v;
      return to;
    };
    X = held(x, Start.X, Target.X);
    Y = held(y, Start.Y, Target.Y);
    if (X != Target.X || Y != Target.Y) return;
  } else {
    X = Target.X;
    Y = Target.Y;
  }
  Arrive();
}

void TDru_ViewChild::Arrive() {
  const int32_t r = 1 + ProgramRandom(10);
  if (r % 3 != 0 || PlayRun) ChooseTarget();
  else StartWish();
}

void TDru_ViewChild::Tick() {
  if (Closed || Children.empty()) return;
  const uint32_t now = GameClockMs();
  if (now - FrameStepTime > kFrameStepMs) {
    AnimFrame = (AnimFrame + 1) % 8;
    FrameStepTime = now;
  }
  if (SpeechShown && now - SpeechStart > kSpeechMs) SpeechShown = false;
  switch (FigureState) {
    case kSpinning: {
      if (now - SpinStepTime <= kSpinStepMs) break;
      SpinStepTime = now;
      Facing = (Facing + 1) % 8;
      if (Facing != 0) break;
      if (LookId == kBabyLook || LookId == kBoyToddlerLook || LookId == kGirlToddlerLook) {
        if (SpinDone) break;
        if (++SpinCount >= SpinTurns) {
          SpinDone = true;
          FigureState = kWalkingToTarget;
          ChooseTarget();
        }
      } else if (LookId == kBoyChildLook || LookId == kGirlChildLook) {
        if (++SpinCount >= SpinTurns) {
          Action = kStanding;
          Facing = 4;
          FigureState = kTired;
          ShowSpeech("转得好累，不想转啦！");
        }
      }
      break;
    }
    case kWishing:
      if (now - StateTime <= kWishMs) break;
      Facing = 3 + ProgramRandom(3);
      FigureState = kWalkingToTarget;
      ChooseTarget();
      SpeechText = ParentCall();
      break;
    case kWalkingToTarget: Walk(); break;
    case kAway:
      if (now - StateTime <= kAwayMs) break;
      PlayStep = 0;
      RoamCount = 0;
      PlayRun = false;
      Away = false;
      X = 120;
      Y = 260;
      Speed = kNormalSpeed;
      ResetPlayPoints();
      FigureState = kWalkingToTarget;
      ChooseTarget();
      ShowSpeech("好好玩...");
      break;
    default: break;  // tired: nothing
  }
}

bool TDru_ViewChild::InSpeechArea(int32_t x, int32_t y) const {
  using namespace view_child;
  const int32_t fx = Left + X, fy = Top + Y;
  return x >= fx + kClickLeft && x <= fx + kClickRight && y >= fy + kClickTop && y <= fy + kClickBottom;
}

void TDru_ViewChild::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Closed || button != platform::mbLeft || Away || Children.empty()) return;
  if (!InSpeechArea(x, y)) return;
  SpeechShown = true;
  SpeechStart = GameClockMs();
}

std::vector<TDrawnText> TDru_ViewChild::FrameTexts() const {
  using namespace view_child;
  std::vector<TDrawnText> texts;
  const TChildListRecord* child = ShownChild();
  if (!child) return texts;
  const struct {
    const char* Label;
    const std::string& Value;
    int32_t ValueX;
  } rows[] = {
      {"姓名:", child->Name, 276},
      {"性别:", SexText, 276},
      {"生日:", BirthdayText, 276},
      {"父亲名字:", child->FatherName, 310},
      {"母亲名字:", child->MotherName, 310},
      {"监护人:", GuardianText, 298},
      {"父亲对小孩的亲密度:", FatherIntimacyText, 394},
      {"母亲对小孩的亲密度:", MotherIntimacyText, 394},
      {"父亲上次探视时间:", FatherVisitText, 370},
      {"母亲上次探视时间:", MotherVisitText, 370},
  };
  int32_t y = Top + kFirstRowY;
  for (const auto& row : rows) {
    texts.push_back({Left + kLabelX, y, row.Label, kBlue, 0, kLineHeight, kTextWidth});
    texts.push_back({Left + row.ValueX, y, row.Value, kWhite, 0, kLineHeight, kTextWidth});
    y += kRowStep;
  }
  if (SpeechShown)
    texts.push_back({Left + X + kSpeechDx, Top + Y + kSpeechDy, SpeechText, kYellow, 0, kLineHeight, kTextWidth});
  return texts;
}

void TDru_ViewChild::Draw(const TPaintContext& ctx) {
  Tick();
  if (CachePicDB) {
    CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(FramePicture, ctx.Target, Left + 28, Top + 100, 1);
    CachePicDB->DrawPicture(PanelPicture, ctx.Target, Left + 225, Top + 45, 1);
  }
  if (!Away && Mainrole && !Children.empty()) {
    Tqo_PlainPic screen;
    screen.Attach(ctx.Target);
    Mainrole->DrawFigureOnScreen(screen, Left + X, Top + Y, TRect{}, LookId, Action, Facing, AnimFrame);
  }
  DrawTexts(ctx.Target, FrameTexts());
}

void TDru_ViewChild::Paint(const TPaintContext& ctx) {
  if (!Visible || Closed) return;
  PaintWindow(ctx);
}

void OpenViewChild(int32_t choice, const std::string& payload) {
  if (Dru_ViewChild) return;
  CreateGlobalWindow(Dru_ViewChild, "Dru_ViewChild", false);
  Dru_ViewChild->ShowChildren(choice, payload);
}

void ShowChildVisitTimes(const std::string& payload) {
  if (Dru_ViewChild && !Dru_ViewChild->Closed) Dru_ViewChild->SetVisitTimes(payload);
}
