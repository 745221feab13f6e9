#include "windows/arts/TDru_StudyWugon.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/StudyWindowHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_ScrollForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_StudyWugon* Dru_StudyWugon = nullptr;

namespace study_wugon {

using W = TDru_StudyWugon;

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kGreen = 0x07E0, kRed = 0xF800, kDark = 0x0841;
constexpr int32_t kButtonWidth = 12, kButtonHeight = 20;
constexpr int32_t kHeadingY = 158;
constexpr int32_t kUpY = 154, kDownY = 330, kTeacherButtonX = 312, kOwnButtonX = 646;
constexpr int32_t kTeacherAreaLeft = 87, kTeacherAreaTop = 154, kTeacherAreaRight = 300, kTeacherAreaBottom = 347;
constexpr int32_t kAmountRowRight = 312;  // a right press reaches past the name column

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {668, 45, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseBoxPressed>},
    {.Kind = TChildKind::Button, .Picture = {"lrn001"}, .Bounds = {kTeacherButtonX, kUpY, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::TeacherUpButton>, .Event = Call<&W::TeacherScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"lrn002"}, .Bounds = {kTeacherButtonX, kDownY, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::TeacherDownButton>, .Event = Call<&W::TeacherScrollDown>},
    {.Kind = TChildKind::Button, .Picture = {"lrn001"}, .Bounds = {kOwnButtonX, kUpY, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::OwnUpButton>, .Event = Call<&W::OwnScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"lrn002"}, .Bounds = {kOwnButtonX, kDownY, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::OwnDownButton>, .Event = Call<&W::OwnScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"lrn003"},
     .Bounds = {W::kTeacherThumbX, W::kThumbMin, W::kThumbWidth, W::kThumbHeight}, .Slot = ChildSlot<&W::TeacherThumb>,
     .Event = Call<&W::TeacherThumbMoved>, .Release = Call<&W::TeacherPlaceThumb>, .ThumbMin = W::kThumbMin,
     .ThumbMax = W::kThumbMax, .Vertical = true},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"lrn003"},
     .Bounds = {W::kOwnThumbX, W::kThumbMin, W::kThumbWidth, W::kThumbHeight}, .Slot = ChildSlot<&W::OwnThumb>,
     .Event = Call<&W::OwnThumbMoved>, .Release = Call<&W::OwnPlaceThumb>, .ThumbMin = W::kThumbMin,
     .ThumbMax = W::kThumbMax, .Vertical = true},
};

bool Between(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The visible row (0..visibleRows - 1) at window y; -1 between and past rows.
int32_t VisibleRowAt(int32_t wy, int32_t visibleRows) {
  for (int32_t i = 0; i < visibleRows; ++i) {
    const int32_t top = W::kRowTop + W::kRowStep * i;
    if (wy >= top && wy < top + W::kRowHeight) return i;
  }
  return -1;
}

std::string CatalogueName(int32_t code) { return KFManager ? KFManager->SkillName(code) : std::string(); }

// The listed code of basic class n (1..15): 14 and 15 change places.
int32_t BasicCode(int32_t n) {
  if (n == 14) return W::kLastBasicCode;
  if (n == 15) return W::kLastBasicCode - 1;
  return W::kFirstBasicCode - 1 + n;
}

bool IsBasicCode(int64_t code) { return code >= W::kFirstBasicCode && code <= W::kLastBasicCode; }



// A row's colours: the row under the mouse green on red, the selected one
// yellow, the others white.
void RowColours(bool hot, bool selected, uint16_t& colour, uint16_t& outline) {
  colour = hot ? kGreen : selected ? kYellow : kWhite;
  outline = hot ? kRed : kDark;
}

uint32_t StudyNow() { return GameClockMs(); }

Tqo_CommandForm* Panel() { return CommandForm; }

bool QuickStudyOn() { return Panel() && Panel()->FastPointMode != 0; }

}  // namespace study_wugon

// --- One list's scrolling -----------------------------------------------------------------

void TDru_StudyWugon::TRowList::Recount(int32_t rows) {
  RowCount = rows;
  ThumbStep = rows > kVisibleRows ? kThumbTravel / (rows - kVisibleRows) : kThumbTravel;
  CountVisible();
  PlaceThumb();
}

void TDru_StudyWugon::TRowList::CountVisible() {
  VisibleRows = std::clamp(RowCount - TopRow, 0, kVisibleRows);
}

void TDru_StudyWugon::TRowList::ScrollUp() {
  if (TopRow <= 0) return;
  --TopRow;
  CountVisible();
  PlaceThumb();
}

void TDru_StudyWugon::TRowList::ScrollDown() {
  if (TopRow >= RowCount - kVisibleRows) return;
  ++TopRow;
  CountVisible();
  PlaceThumb();
}

void TDru_StudyWugon::TRowList::ThumbMoved() {
  if (!Thumb) return;
  TopRow = ScrollTopRowAt(Thumb->Top, Thumb->MinPos, Thumb->MaxPos, RowCount, kVisibleRows, TopRow);
  CountVisible();
}

void TDru_StudyWugon::TRowList::PlaceThumb() {
  if (Thumb) Thumb->SetPosition(ScrollThumbTopFor(TopRow, Thumb->MinPos, Thumb->MaxPos, RowCount, kVisibleRows));
}

// --- Creation, filling, opening and closing ---------------------------------------------

TDru_StudyWugon::TDru_StudyWugon() {
  using namespace study_wugon;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = CharacterSetPicture("lrn004s", "lrn004");
  TeachPicture = UiPicture("teach07");
  BuildChildren(this, kChildren);
  // The window closes itself: its close box only calls Close.
  if (CloseBox) CloseBox->HidesOwner = false;
  Teacher.Thumb = TeacherThumb;
  Own.Thumb = OwnThumb;
  if (const Tqo_Man* own = OwnMan()) {
    StartX = own->X();
    StartY = own->Y();
  }
  StartMap = SceneCtrl ? SceneCtrl->MapNumber : 0;
  LastSendTime = StudyNow();
}

bool TDru_StudyWugon::AddTeacherSkill(const std::string& name, int32_t skillId, int32_t maxLevel) {
  if (static_cast<int32_t>(TeacherSkillIds.size()) >= kMaxTeacherRows) {
    WriteErrorLog("study window: teacher row " + std::to_string(skillId) + " past the " +
                  std::to_string(kMaxTeacherRows) + " rows dropped");
    return false;
  }
  TeacherNames.push_back(name);
  TeacherSkillIds.push_back(skillId);
  TeacherMaxLevels.push_back(maxLevel);
  return true;
}

bool TDru_StudyWugon::AddOwnRow(const std::string& name, int32_t code, int32_t level, int32_t proficiency) {
  if (static_cast<int32_t>(SkillIds.size()) >= kMaxOwnRows) {
    WriteErrorLog("study window: own row " + std::to_string(code) + " past the " + std::to_string(kMaxOwnRows) +
                  " rows dropped");
    return false;
  }
  Names.push_back(name);
  SkillIds.push_back(code);
  Levels.push_back(level);
  Proficiencies.push_back(proficiency);
  return true;
}

void TDru_StudyWugon::FillOwnList() {
  using namespace study_wugon;
  Names.clear();
  SkillIds.clear();
  Levels.clear();
  Proficiencies.clear();
  if (!Role) return;
  const Tqo_Role& r = *Role;
  for (int32_t n = 1; n <= Tqo_Role::kBasicSkills; ++n) {
    const TBasicSkill& basic = r.BasicSkills[static_cast<size_t>(n - 1)];
    if (basic.Level == 0 && basic.Exp == 0) continue;
    const int32_t code = BasicCode(n);
    AddOwnRow(CatalogueName(code), code, basic.Level, basic.Exp);
  }
  if (r.LiteracyLevel != 0 || r.LiteracyExp != 0) AddOwnRow("读书识字", kReadingCode, r.LiteracyLevel, r.LiteracyExp);
  for (const TArt& art : r.Arts) {
    if (art.SkillId == 0 || (art.Level == 0 && art.Exp == 0)) continue;
    AddOwnRow(CatalogueName(art.SkillId), art.SkillId, art.Level, art.Exp);
  }
}

void TDru_StudyWugon::Open(int32_t masterFlag) {
  if (masterFlag == 1) Mode = 1;
  FillOwnList();
  Teacher.Recount(static_cast<int32_t>(TeacherSkillIds.size()));
  Own.Recount(static_cast<int32_t>(SkillIds.size()));
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

bool TDru_StudyWugon::Close() {
  if (Ready == 0 && study_wugon::StudyNow() - LastSendTime < kCloseBlockMs) return false;
  if (Role) {
    Role->ArtCount = static_cast<uint8_t>(
        std::count_if(Role->Arts.begin(), Role->Arts.end(), [](const TArt& a) { return a.SkillId != 0; }));
  }
  for (std::vector<std::string>* names : {&TeacherNames, &Names}) names->clear();
  for (std::vector<int32_t>* values : {&TeacherSkillIds, &TeacherMaxLevels, &SkillIds, &Levels, &Proficiencies})
    values->clear();
  // Runs inside its own press and paint: out of the window manager at once,
  // freed at the end of the frame.
  WithdrawWindow(this);
  if (Dru_StudyWugon == this) FreeGlobalLater(Dru_StudyWugon);
  if (MsgSender) MsgSender->SendStateValue(5, 1);
  if (Tqo_CommandForm* panel = study_wugon::Panel()) {
    panel->MasterStudyChoiceA = 0;
    panel->MasterStudyChoiceB = 0;
  }
  return true;
}

// --- Results ----------------------------------------------------------------------------

bool TDru_StudyWugon::ApplyStudyResult(const std::string& text) {
  Tqo_Role::TStudyResult result;
  if (!Tqo_Role::ParseStudyResult(text, result)) return false;
  if (result.SkillId < 1 || result.SkillId > 0xFFFF) {
    WriteErrorLog("study window: study result of code " + std::to_string(result.SkillId) + " refused");
    return false;
  }
  if (Role) Role->ApplyStudyResult(result, true);
  const auto code = static_cast<int32_t>(result.SkillId);
  const int32_t j = OwnIndexOf(code);
  if (j < 0) {
    // A newly learned art: named as the teacher lists it (the catalogue's
    // name for a code the teacher list lacks), shown as the last row.
    const auto taught = std::find(TeacherSkillIds.begin(), TeacherSkillIds.end(), code);
    const std::string name = taught != TeacherSkillIds.end()
                                 ? TeacherNames[static_cast<size_t>(taught - TeacherSkillIds.begin())]
                                 : study_wugon::CatalogueName(code);
    AddOwnRow(name, code, result.Level, result.Exp);
    Own.RowCount = static_cast<int32_t>(SkillIds.size());
    Own.TopRow = Own.RowCount > kVisibleRows ? Own.RowCount - kVisibleRows : 0;
  } else {
    OwnSelected = j;
    Levels[static_cast<size_t>(j)] = result.Level;
    Proficiencies[static_cast<size_t>(j)] = result.Exp;
    Own.TopRow = j >= kVisibleRows ? j - (kVisibleRows - 1) : 0;
    Own.ThumbStep = Own.RowCount > kVisibleRows ? kThumbTravel / (Own.RowCount - Own.TopRow) : kThumbTravel;
  }
  Own.CountVisible();
  Own.PlaceThumb();
  Ready = 1;
  return true;
}

// --- Rules --------------------------------------------------------------------------------

int32_t TDru_StudyWugon::EssencePerPoint(int32_t comprehension) {
  return std::max(20 - comprehension / 2, 2);
}

bool TDru_StudyWugon::EssenceAllowsStudy(int64_t essence, int32_t comprehension) {
  return essence >= 20 - comprehension / 2 && essence >= 2;
}

int32_t TDru_StudyWugon::AffordablePoints(int64_t essence, int32_t comprehension, int32_t amount) {
  const int32_t cost = EssencePerPoint(comprehension);
  int64_t left = essence - cost;
  int32_t points = 1;
  while (points < amount && EssenceAllowsStudy(left, comprehension)) {
    left -= cost;
    ++points;
  }
  return points;
}

uint64_t TDru_StudyWugon::CombatExperienceFor(uint16_t level) {
  const uint64_t l = level;
  return l * l * l * l / 300;
}

int32_t TDru_StudyWugon::ExchangedCode(int32_t code) {
  if (code == kLastBasicCode) return kLastBasicCode - 1;
  if (code == kLastBasicCode - 1) return kLastBasicCode;
  return code;
}

int64_t TDru_StudyWugon::QuickWaitFor(int32_t amount, uint32_t rate) {
  // No quick mode has no rate; it waits for nothing then.
  if (rate == 0) return 0;
  return static_cast<int64_t>(amount) / rate * 1000;
}

int32_t TDru_StudyWugon::OwnIndexOf(int64_t code) const {
  for (size_t j = 0; j < SkillIds.size(); ++j)
    if (SkillIds[j] == code) return static_cast<int32_t>(j);
  return -1;
}

bool TDru_StudyWugon::HasRoomFor(int32_t code) const {
  if (study_wugon::IsBasicCode(code) || code == kReadingCode || !Role) return true;
  for (const TArt& art : Role->Arts)
    if (art.SkillId == 0) return true;
  Notice("学习项目已满");
  return false;
}

bool TDru_StudyWugon::LevelAllows(int32_t j) const {
  const int32_t level = Levels[static_cast<size_t>(j)];
  if (TeacherSelected >= 0 && TeacherSelected < static_cast<int32_t>(TeacherMaxLevels.size()) &&
      level >= TeacherMaxLevels[static_cast<size_t>(TeacherSelected)]) {
    Notice("学习的技能等级已达极限");
    return false;
  }
  const int64_t experience = Role ? Role->TotalCombatExp() : 0;
  const uint64_t need = CombatExperienceFor(static_cast<uint16_t>(std::clamp(level, 0, 0xFFFF)));
  if (experience < 0 || static_cast<uint64_t>(experience) < need) {
    Notice("实战经验不足");
    return false;
  }
  return true;
}

int32_t TDru_StudyWugon::MasterTarget() const { return Role && Role->MasterId != 0 ? Role->MasterId : TeacherCode; }

bool TDru_StudyWugon::LeftStart(bool orMap) const {
  const Tqo_Man* own = OwnMan();
  if (own && (own->X() != StartX || own->Y() != StartY)) return true;
  return orMap && SceneCtrl && SceneCtrl->MapNumber != StartMap;
}

// --- Requests ---------------------------------------------------------------------------

// The first step that applies ends the click.
void TDru_StudyWugon::DblClick() {
  using namespace study_wugon;
  if (QuickStudyOn()) return Notice("在快速消点状态下 至少要1000点才能消");
  if (ProgramSettings && ProgramSettings->SpecialServer && Mode != 2) return;
  if (!ClickInTeacherList) return;
  if (LeftStart(false)) {
    Close();
    if (MsgSender) MsgSender->SendTrainingState(2);
    return;
  }
  if (!TeacherRowPicked || TeacherSkillIds.empty()) return;
  if (TeacherSelected < 0 || TeacherSelected >= static_cast<int32_t>(TeacherSkillIds.size())) return;
  if (!Role) return;
  const int32_t code = TeacherSkillIds[static_cast<size_t>(TeacherSelected)];
  if (code != kReadingCode && KFManager) {
    const std::string refusal = KFManager->CheckSkillLearnable(code);
    if (!TrimText(refusal).empty()) return Notice(refusal);
  }
  if (Role->LearningPoints == 0) return Notice("没有学习点数不能学");
  const int32_t j = OwnIndexOf(code);
  if (j >= 0 && Mode == 2) return Notice("已学到该武功");
  if (j < 0 && !HasRoomFor(code)) return;
  if (!EssenceAllowsStudy(Role->Essence, Role->Comprehension)) return Notice("精不足无法学习");
  if (j >= 0 && !LevelAllows(j)) return;
  const uint32_t now = StudyNow();
  if (now - LastSendTime <= kRepeatMs) return;
  const int32_t sent = ExchangedCode(code);
  if (Mode == 1) {
    RequestLearnFromMaster(MasterTarget(), sent, 1);
  } else if (Mode == 2) {
    if (MsgSender) MsgSender->SendFamilyA3(2, Int16ToBytes(static_cast<uint16_t>(sent)));
  } else {
    RequestLearnFromNpc(TeacherCode, sent, 1);
  }
  Ready = 0;
  LastSendTime = now;
}

void TDru_StudyWugon::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (LeftStart(false)) {
    Close();
    if (MsgSender) MsgSender->SendTrainingState(2);
    return;
  }
  if (Mode == 2) return;
  const int32_t wx = x - Left;
  if (wx < kTeacherRowLeft || wx > study_wugon::kAmountRowRight) return;
  const int32_t row = study_wugon::VisibleRowAt(y - Top, Teacher.VisibleRows);
  if (row < 0) return;
  TeacherSelected = Teacher.TopRow + row;
  AffordableCount = 0;
  if (!TextInputForm) return;
  const std::string& name = TeacherNames[static_cast<size_t>(TeacherSelected)];
  TextInputForm->AskNumber("请输入要学习'" + name + "'" + "的点数", 0,
                           [this](bool ok, int32_t amount) { AnswerAmount(ok, amount); }, this);
}

void TDru_StudyWugon::AnswerAmount(bool ok, int32_t amount) {
  using namespace study_wugon;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  if (!ok || !Role) return;
  if (TeacherSelected < 0 || TeacherSelected >= static_cast<int32_t>(TeacherSkillIds.size())) return;
  Tqo_CommandForm* panel = Panel();
  const bool quick = QuickStudyOn();
  if (quick && amount < kQuickLeastAmount) return Notice("在快速消点状态下 至少要1000点才能消");
  if (Role->LearningPoints < amount) return Notice("学习点数不足");
  // No number, or none at all, asks for nothing (the first point would
  // otherwise always be counted).
  if (amount < 1) return;
  const int32_t code = TeacherSkillIds[static_cast<size_t>(TeacherSelected)];
  if (code != kReadingCode && KFManager) {
    const std::string refusal = KFManager->CheckSkillLearnable(code);
    if (!TrimText(refusal).empty()) return Notice(refusal);
  }
  Amount = amount;
  QuickWait = QuickWaitFor(amount, panel ? panel->FastPointInterval : 0);
  const int32_t j = OwnIndexOf(code);
  if (j < 0 && !HasRoomFor(code)) return;
  if (!quick && !EssenceAllowsStudy(Role->Essence, Role->Comprehension)) return Notice("精不足无法学习");
  if (j >= 0 && !LevelAllows(j)) return;
  if (!quick) AffordableCount = static_cast<uint16_t>(AffordablePoints(Role->Essence, Role->Comprehension, amount));
  PendingSkill = ExchangedCode(code);
  if (quick) {
    QuickSent = 1;
    if (MsgSender) MsgSender->SendQuickStudyStart();
    Role->Essence = 0;
    Role->Spirit = 0;
    Role->InnerForce = 0;
    return;
  }
  const uint32_t now = StudyNow();
  if (Mode == 1) {
    RequestLearnFromMaster(MasterTarget(), PendingSkill, AffordableCount);
  } else if (ProgramSettings && ProgramSettings->SpecialServer) {
    if (Role->Essence < kSpecialServerEssence) return Notice("精不足无法学习");
    TimedStart = now;
    if (Cursor) {
      Cursor->SetKind(kStudyingCursor);
      Cursor->SetActionMode(true);
    }
  } else {
    RequestLearnFromNpc(TeacherCode, PendingSkill, AffordableCount);
  }
  LastSendTime = now;
  Ready = 0;
}

void TDru_StudyWugon::SendPendingStudy() {
  using namespace study_wugon;
  const uint32_t now = StudyNow();
  if (TimedStart != 0 && now - TimedStart > kTimedStudyMs) {
    RequestLearnFromNpc(TeacherCode, PendingSkill, Amount);
    if (Cursor) {
      Cursor->SetActionMode(false);
      Cursor->Reset();
    }
    TimedStart = 0;
    Ready = 0;
    return;
  }
  Tqo_CommandForm* panel = Panel();
  if (!panel) return;
  if (panel->FastPointMode && panel->FastPointClock != 0 && now - panel->FastPointClock > kQuickStudyMs) {
    panel->EndQuickStudy();
    panel->FastPointClock = 0;
  }
  if (panel->QuickStudyStart == 0) return;
  if (!QuickSent) {
    // A start this window never asked for (its asker closed): nothing of
    // it is pending here.
    WriteLog("study window: quick-study start without a pending request dropped");
    panel->QuickStudyStart = 0;
    return;
  }
  if (panel->FastPointMode) {
    if (static_cast<int64_t>(now - panel->QuickStudyStart) <= QuickWait) return;
    if (Mode == 1) RequestLearnFromMaster(MasterTarget(), PendingSkill, Amount);
    else RequestLearnFromNpc(TeacherCode, PendingSkill, Amount);
  } else if (Mode == 1) {
    RequestLearnFromMaster(TeacherCode, PendingSkill, Amount);
  } else {
    RequestLearnFromNpc(TeacherCode, PendingSkill, Amount);
  }
  panel->QuickStudyStart = 0;
  QuickSent = 0;
  if (Cursor) {
    Cursor->SetActionMode(false);
    Cursor->Reset();
  }
  LastSendTime = now;
  Ready = 0;
}

// --- Widget operations ----------------------------------------------------------------------

int32_t TDru_StudyWugon::TeacherRowAt(int32_t x, int32_t y) const {
  if (!study_wugon::Between(x - Left, kTeacherRowLeft, kTeacherRowRight)) return -1;
  return study_wugon::VisibleRowAt(y - Top, Teacher.VisibleRows);
}

int32_t TDru_StudyWugon::OwnRowAt(int32_t x, int32_t y) const {
  if (!study_wugon::Between(x - Left, kOwnRowLeft, kOwnRowRight)) return -1;
  return study_wugon::VisibleRowAt(y - Top, Own.VisibleRows);
}

void TDru_StudyWugon::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  using namespace study_wugon;
  if (const int32_t i = TeacherRowAt(x, y); i >= 0) {
    TeacherSelected = Teacher.TopRow + i;
    TeacherRowPicked = 1;
    OwnRowPicked = 0;
  }
  if (const int32_t i = OwnRowAt(x, y); i >= 0) {
    OwnSelected = Own.TopRow + i;
    OwnRowPicked = 1;
    TeacherRowPicked = 0;
  }
  const int32_t wx = x - Left, wy = y - Top;
  const std::pair<int32_t, TRowList*> tracks[] = {{kTeacherThumbX, &Teacher}, {kOwnThumbX, &Own}};
  for (const auto& [thumbX, list] : tracks) {
    if (!list->Thumb || wx < thumbX || wx >= thumbX + kThumbWidth || !Between(wy, kTrackTop, kTrackBottom)) continue;
    if (wy < list->Thumb->Top) list->ScrollUp();
    else list->ScrollDown();
  }
  ClickInTeacherList = Between(wx, kTeacherAreaLeft, kTeacherAreaRight) && Between(wy, kTeacherAreaTop, kTeacherAreaBottom);
}

void TDru_StudyWugon::Draw(const TPaintContext& ctx) {
  using namespace study_wugon;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(TeachPicture, ctx.Target, Left + 363, Top + 147, 1);
  }
  if (!Role) return;
  const Tqo_Role& r = *Role;
  DrawOutlinedTextRight(ctx.Target, Left + 245, Top + 114, std::to_string(r.LearningPoints), kWhite, kDark);
  const struct {
    int64_t Value, Maximum;
    int32_t Y;
  } pools[] = {{r.Essence, r.MaxEssence, 56}, {r.Qi, r.MaxQi, 89}, {r.Spirit, r.MaxSpirit, 122}};
  for (const auto& pool : pools) {
    DrawOutlinedText(ctx.Target, Left + 552, Top + pool.Y, std::to_string(pool.Value), kWhite, kDark);
    DrawOutlinedText(ctx.Target, Left + 592, Top + pool.Y, "/" + std::to_string(pool.Maximum), kWhite, kDark);
  }
  DrawOutlinedText(ctx.Target, Left + 157, Top + 70, FactionName(r.Profession()), kWhite, kDark);
  DrawOutlinedText(ctx.Target, Left + 342, Top + 70, TeacherName, kWhite, kDark);
}

void TDru_StudyWugon::Paint(const TPaintContext& ctx) {
  using namespace study_wugon;
  if (!Visible) return;
  if (LeftStart(true)) {
    // Walking away ends the lesson, even while a request waits.
    Ready = 1;
    Close();
    if (MsgSender) MsgSender->SendTrainingState(2);
    return;
  }
  Draw(ctx);
  DrawOutlinedText(ctx.Target, Left + 250, Top + kHeadingY, "等级", kWhite, kDark);
  DrawOutlinedText(ctx.Target, Left + 493, Top + kHeadingY, "等级", kWhite, kDark);
  DrawOutlinedText(ctx.Target, Left + 581, Top + kHeadingY, "熟练度", kWhite, kDark);
  const int32_t hotTeacher = TeacherRowAt(ctx.MouseX, ctx.MouseY);
  const int32_t hotOwn = OwnRowAt(ctx.MouseX, ctx.MouseY);
  uint16_t colour = kWhite, outline = kDark;
  for (int32_t i = 0; i < Teacher.VisibleRows; ++i) {
    const auto row = static_cast<size_t>(Teacher.TopRow + i);
    if (row >= TeacherSkillIds.size()) break;
    const int32_t y = Top + kRowTop + kRowStep * i;
    RowColours(i == hotTeacher, Teacher.TopRow + i == TeacherSelected, colour, outline);
    DrawOutlinedText(ctx.Target, Left + 92, y, TeacherNames[row], colour, outline);
    DrawOutlinedTextRight(ctx.Target, Left + 280, y, std::to_string(TeacherMaxLevels[row]), colour, outline);
  }
  for (int32_t i = 0; i < Own.VisibleRows; ++i) {
    const auto row = static_cast<size_t>(Own.TopRow + i);
    if (row >= SkillIds.size()) break;
    const int32_t y = Top + kRowTop + kRowStep * i;
    RowColours(i == hotOwn, Own.TopRow + i == OwnSelected, colour, outline);
    DrawOutlinedText(ctx.Target, Left + 374, y, Names[row], colour, outline);
    DrawOutlinedTextRight(ctx.Target, Left + 524, y, std::to_string(Levels[row]), colour, outline);
    DrawOutlinedTextRight(ctx.Target, Left + 629, y, std::to_string(Proficiencies[row]), colour, outline);
  }
  SendPendingStudy();
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

// --- Requests while the window exists ------------------------------------------------------

void RequestLearnFromNpc(int32_t teacher, int32_t skill, int32_t count) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendLearnFromNpc(teacher, skill, count);
}

void RequestLearnFromMaster(int32_t teacher, int32_t skill, int32_t count) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendLearnFromMaster(teacher, skill, count);
}

void InstallStudyWindowHooks() {
  StudyWindowHooks.IsOpen.Set([] { return Dru_StudyWugon != nullptr; });
  StudyWindowHooks.Open.Set([](const TStudyTeaching& teaching) {
    TDru_StudyWugon& window = *CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
    for (const TStudyTeaching::TSkill& skill : teaching.Skills)
      window.AddTeacherSkill(skill.Name, skill.SkillId, skill.Level);
    window.TeacherCode = teaching.TeacherCode;
    window.TeacherName = teaching.TeacherName;
    window.Open(0);
  });
  StageLifetime().Record("study window hooks", nullptr, [](void*) {
    StudyWindowHooks.IsOpen.Clear();
    StudyWindowHooks.Open.Clear();
  });
}
