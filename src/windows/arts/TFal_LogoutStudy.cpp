#include "windows/arts/TFal_LogoutStudy.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TFal_Scroll.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"
#include "world/arts/TrainingRules.h"

TFal_LogoutStudy* LogoutStudy = nullptr;

namespace logout_study {

using W = TFal_LogoutStudy;

constexpr uint16_t kTitleColour = 2047, kHeadColour = 0xFFE0, kFooterColour = 0xFFFF;
constexpr uint16_t kRowColour = 0xFFFF, kSelectedColour = 0xF800, kHoverColour = 65028, kHoverBack = 0xF800;
constexpr int32_t kLineHeight = 15, kWrapWidth = 400;

// The sects in the order of their sect numbers 1..16.
constexpr std::array<TOfflineStudySect, 16> kSects = {{
    {10, 58184, {1050, 1051, 1052, 1053}},
    {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}},
    {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}},
    {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}},
    {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}},
    {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}},
    {21, 64806, {2130, 2131, 2133, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}},
    {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}},
    {13, 33781, {1334, 1335, 1336, 1052}},
}};

constexpr int32_t kInnerBasic = 6;
constexpr int32_t kRatioFreeLevel = 195;
constexpr int32_t kFirstServerArt = 10000;
constexpr int32_t kFirstBasicByte = 7, kBasicBytes = 3;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {294, 3, 0, 0}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    // 48 x 20, the size of the "log011" button everywhere: a button without
    // a size is never drawn nor pressed.
    {.Kind = TChildKind::Button, .Picture = {"log011"}, .Bounds = {124, 260, 48, 20}, .Slot = ChildSlot<&W::ConfirmButton>,
     .Event = Call<&W::Confirm>},
};

TBasicSkill BasicOf(const Tqo_Role& role, int32_t number) {
  if (number < 1 || number > Tqo_Role::kBasicSkills) return {};
  return role.BasicSkills[static_cast<size_t>(number - 1)];
}

// The basic arts (1..15) a martial art draws on: a catalogue art's related
// basic arts, a server-defined art's slot + 1; empty when unknown.
std::vector<int32_t> CandidateBasics(uint16_t skill) {
  std::vector<int32_t> basics;
  if (!KFManager) return basics;
  const int32_t index = KFManager->SkillIndexOf(skill);
  if (index == -1) return basics;
  if (skill >= kFirstServerArt) {
    basics.push_back(index + 1);
    return basics;
  }
  const uint8_t* record = KFManager->AttributeRecord(index);
  if (!record) return basics;
  for (int32_t i = 0; i < kBasicBytes; ++i)
    if (record[kFirstBasicByte + i] != 0) basics.push_back(record[kFirstBasicByte + i]);
  return basics;
}

}  // namespace logout_study

TFal_LogoutStudy::TFal_LogoutStudy() {
  using namespace logout_study;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("add011");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  Scroll = new TFal_Scroll(this);
  Scroll->SetUpButton(296, 42, "scr007");
  Scroll->SetDownButton(296, 232, "scr008");
  Scroll->SetThumb(296, 56, 222, "scr005");
}

const TOfflineStudySect* TFal_LogoutStudy::SectOf(int32_t sectCode) {
  for (const TOfflineStudySect& sect : logout_study::kSects)
    if (sect.SectCode == sectCode) return &sect;
  return nullptr;
}

int32_t TFal_LogoutStudy::FirstRow() const { return Scroll ? Scroll->Position : 0; }

void TFal_LogoutStudy::Show() {
  Names.clear();
  SkillIds.clear();
  Levels.clear();
  Proficiencies.clear();
  Selected = -1;
  if (Role)
    for (const TArt& art : Role->Arts) {
      if (art.SkillId == 0 || art.SkillId == kPairArt) continue;
      Names.push_back(KFManager ? KFManager->SkillName(art.SkillId, 0) : std::string());
      SkillIds.push_back(art.SkillId);
      Levels.push_back(art.Level);
      Proficiencies.push_back(art.Exp);
    }
  if (Scroll) {
    Scroll->SetPosition(0);
    Scroll->SetMax(std::max(0, static_cast<int32_t>(SkillIds.size()) - kRows));
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TFal_LogoutStudy::Close() {
  Names.clear();
  SkillIds.clear();
  Levels.clear();
  Proficiencies.clear();
  Selected = -1;
  WithdrawWindow(this);
  if (LogoutStudy == this) FreeGlobalLater(LogoutStudy);
}

void TFal_LogoutStudy::Confirm() {
  if (Selected < 0 || static_cast<size_t>(Selected) >= SkillIds.size()) return;
  const uint16_t skill = SkillIds[static_cast<size_t>(Selected)];
  if (Role && Role->CheckItemCount(kStudyItem, 0, 1)) {
    const int32_t slot = Role->FindBagItemIndex(kStudyItem);
    if (slot != -1) Role->UseBagItem(3, slot, 0);
  }
  if (MsgSender) MsgSender->SendOfflineStudy(skill);
  Close();
}

bool TFal_LogoutStudy::CanStudy(uint16_t skill, int32_t level) {
  if (skill == kPairArt || !Role) return false;
  if (Role->Castrated == 1 && IsBarredForCastrated(skill)) {
    Notice("自宫者不能再自修此武功");
    return false;
  }
  const int32_t kind = KFManager ? KFManager->SkillKind(skill) : 0;
  // Each test runs only after the ones before it passed; a failed one's
  // notice stays while the basic-skill rule still decides.
  if (kind == 1 && CheckSect(skill) && CheckAttributes(1, skill) && CheckLevel(skill, level)) return true;
  if (kind == 2 && CheckAttributes(2, skill)) return true;
  return CheckBasicSkill(skill, level);
}

bool TFal_LogoutStudy::CheckSect(uint16_t skill) {
  const TOfflineStudySect* sect = Role ? SectOf(Role->Profession()) : nullptr;
  const bool own = sect && std::find(std::begin(sect->Arts), std::end(sect->Arts), skill) != std::end(sect->Arts) &&
                   Role->CheckItemCount(sect->TokenItem, 0, 1);
  if (!own) Notice("非自身门派武功");
  return own;
}

bool TFal_LogoutStudy::CheckAttributes(int32_t kind, uint16_t skill) {
  using namespace logout_study;
  if (!Role) return false;
  const Tqo_Role& role = *Role;
  std::string shortfall;
  if (kind == 1) {
    // The sect arts' minimums are the training window's.
    shortfall = TrainingRequirementShortfall(role, 1, skill, 0).Notice;
  } else if (kind == 2) {
    if (skill == 3862 || skill == 3801) return true;
    constexpr uint16_t kOnlineTimeArt = 3972;
    constexpr int64_t kUnitSeconds = 75, kHourSeconds = 3600, kHoursNeeded = 1500;
    const int64_t counter = Session ? Session->OnlineCounter : 0;
    if (skill == kOnlineTimeArt && counter * kUnitSeconds / kHourSeconds < kHoursNeeded) shortfall = "你在线时间还不够喔！";
    else if (role.Concentration < 20) shortfall = "定力不足";
    else if (role.Agility < 25) shortfall = "机敏不足";
    else if (BasicOf(role, kInnerBasic).Level < 100) shortfall = "基本内功等级不足";
    else if (role.CombatExp < 10000000u) shortfall = "实战经验不足";
    else if (role.Worldliness < 27000u) shortfall = "江湖历练不足";
  } else {
    return false;
  }
  if (shortfall.empty()) return true;
  Notice(shortfall);
  return false;
}

bool TFal_LogoutStudy::CheckLevel(uint16_t skill, int32_t level) {
  const int32_t cap = TrainingLevelCap(skill);
  if (cap == 0 || level <= cap) return true;
  Notice("武功等级过高，无法再练");
  return false;
}

bool TFal_LogoutStudy::CheckBasicSkill(uint16_t skill, int32_t level) {
  using namespace logout_study;
  if (!Role) return false;
  const std::vector<int32_t> candidates = CandidateBasics(skill);
  if (candidates.empty()) return false;
  auto chosen = std::find_if(candidates.begin(), candidates.end(),
                             [](int32_t b) { return BasicOf(*Role, b).Level != 0; });
  if (chosen == candidates.end())
    chosen = std::find_if(candidates.begin(), candidates.end(), [](int32_t b) { return BasicOf(*Role, b).Exp != 0; });
  if (chosen == candidates.end()) {
    Notice("无符合的基本武功");
    return false;
  }
  const bool waived = Role->CheckItemCount(kWaiverItem, 0, 1);
  // level / 3 above basic / 2 as real numbers, exactly: 2 level > 3 basic.
  const int64_t basic = BasicOf(*Role, *chosen).Level;
  if (!waived && level < kRatioFreeLevel && int64_t{2} * level > 3 * basic) {
    Notice("基本武功等级不足");
    return false;
  }
  if (waived) return true;
  if (int64_t{Role->CombatExp} >= TrainingCombatNeeded(level)) return true;
  Notice("实战经验不足");
  return false;
}

int32_t TFal_LogoutStudy::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  const int32_t offset = y - (Top + kRowTop);
  if (offset < 0) return -1;
  const int32_t row = offset / kRowPitch;
  if (row >= kRows) return -1;
  const int64_t index = static_cast<int64_t>(FirstRow()) + row;
  return index < static_cast<int64_t>(SkillIds.size()) ? row : -1;
}

void TFal_LogoutStudy::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  Selected = -1;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t index = FirstRow() + row;
  const auto i = static_cast<size_t>(index);
  if (i >= Levels.size()) return;
  Selected = index;
  if (!CanStudy(SkillIds[i], Levels[i])) Selected = -1;
}

void TFal_LogoutStudy::Draw(const TPaintContext& ctx) {
  using namespace logout_study;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (CachePicDB && Scroll && Scroll->UpButton)
    CachePicDB->DrawPicture(UiPicture("scr004"), ctx.Target, Left + 296, Top + 42, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 125, Top + 15, 1, ctx.Target, "离线练功", 24, kWrapWidth, 0, kTitleColour, 0);
  ChineseText->DrawText(Left + 10, Top + 48, 1, ctx.Target, "武功名称", kLineHeight, kWrapWidth, 0, kHeadColour, 0);
  ChineseText->DrawText(Left + kLevelColumn, Top + 48, 1, ctx.Target, "等级/熟练度", kLineHeight, kWrapWidth, 0, kHeadColour, 0);
  ChineseText->DrawText(Left + 10, Top + 250, 1, ctx.Target, "※请选择一套武功", kLineHeight, kWrapWidth, 0, kFooterColour, 0);
}

void TFal_LogoutStudy::Paint(const TPaintContext& ctx) {
  using namespace logout_study;
  if (!Visible) return;
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t row = 0; row < kRows && ChineseText; ++row) {
    const auto i = static_cast<size_t>(FirstRow() + row);
    if (i >= Names.size()) break;
    const int32_t y = Top + kRowTop + kRowPitch * row;
    // The row under the mouse is drawn unkeyed: its characters' cells take
    // the red background.
    const bool over = row == hovered;
    const uint16_t colour = over ? kHoverColour : static_cast<int32_t>(i) == Selected ? kSelectedColour : kRowColour;
    const uint8_t key = over ? 0 : 1;
    const uint16_t back = over ? kHoverBack : 0;
    const std::string value = std::to_string(Levels[i]) + "/" + std::to_string(Proficiencies[i]);
    ChineseText->DrawText(Left + kRowLeft, y, key, ctx.Target, Names[i], kLineHeight, kWrapWidth, back, colour, 0);
    ChineseText->DrawText(Left + kLevelColumn, y, key, ctx.Target, value, kLineHeight, kWrapWidth, back, colour, 0);
  }
  PaintChildren(ctx);
}
