#include "windows/arts/TDru_DrillWugon.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/DrillWindowHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/GameRules.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/TEffectManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/arts/TrainingRules.h"

TDru_DrillWugon* Dru_DrillWugon = nullptr;

namespace drill_wugon {

using W = TDru_DrillWugon;

constexpr int32_t kComaLimit = 30;
constexpr int32_t kSelfTrainingFlag = 7;  // state flag of a running self-training effect
constexpr uint16_t kLowEssence = 10;
constexpr uint16_t kPairArt = 2501;
constexpr int32_t kFirstGardenMap = 9501, kLastGardenMap = 9522;
constexpr int32_t kPartnerCursor = 6;
constexpr int32_t kPairInvitation = 1;

constexpr int32_t kLineHeight = 16;
constexpr int32_t kWrapWidth = 400;

constexpr const char* kRefillOffCaption = "自动补精";
constexpr const char* kRefillOnCaption = "取消补精";

bool IsPracticeArt(uint16_t skill) {
  if (!CommandForm || skill == 0) return false;
  const auto& arts = CommandForm->PracticeSkills;
  return std::find(arts.begin(), arts.end(), skill) != arts.end();
}

// The refill toggle's message box closes with this notice.
void NoticeRefillStarted() { Notice("自动补精启动，若要停止请按「取消补精」"); }

}  // namespace drill_wugon

TDru_DrillWugon::TDru_DrillWugon() : TDru_ArtListForm(kLeft, kTop, 277) {}

void TDru_DrillWugon::Open() {
  using namespace drill_wugon;
  ClearArts();
  const Tqo_Man* own = OwnMan();
  const int32_t map = own ? own->MapNo : 0;
  const bool bannedMap = IsCommandBannedMap(map);
  if (Role) {
    for (const TArt& art : Role->Arts)
      if (IsTrainingListArt(art.SkillId, art.Level, map)) AddArt(art);
  }
  if (bannedMap && SkillIds.empty()) {
    Notice("『修练等级不符』！");
    Close();
    return;
  }
  CountArts();
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

// Runs inside the window's own handlers as well (the close box, Open, a
// resumed click): the window leaves the manager at once and is freed after
// the handler.
void TDru_DrillWugon::Close() {
  Idle = 1;
  if (Role) Role->AutoMode = 0;
  if (Cursor) Cursor->Reset();
  if (Session && Session->Resume.Kind == TResumeRecord::kTraining) Session->Resume.Kind = TResumeRecord::kNone;
  LeaveWindowManager();
  if (Dru_DrillWugon == this) FreeGlobalLater(Dru_DrillWugon);
  PracticeItem = 0;
}

void TDru_DrillWugon::ResumeTraining(uint8_t refill) {
  using namespace drill_wugon;
  if (refill == 0) return;
  RefillOn = 1;
  RefillCaption = kRefillOnCaption;
  if (!Session) return;
  const TResumeRecord& saved = Session->Resume;
  // Past the last page a step changes nothing: a saved top row beyond the
  // list costs no more steps than the list has rows.
  const int32_t steps = std::min(saved.TrainingScrollTop, RowCount);
  for (int32_t i = 0; i < steps; ++i) ScrollDown();
  if (saved.TrainingClickX != 0 && saved.TrainingClickY != 0)
    MouseDown(platform::mbLeft, 0, saved.TrainingClickX, saved.TrainingClickY);
}

void TDru_DrillWugon::UpdateProgress(uint16_t skill, uint16_t level, int32_t proficiency) {
  for (size_t i = 0; i < SkillIds.size(); ++i) {
    if (SkillIds[i] != skill) continue;
    if (i < Levels.size()) Levels[i] = level;
    if (i < Proficiencies.size()) Proficiencies[i] = proficiency;
    break;
  }
  if (Role && Role->IsLowHealth(Role->Essence) && Role->AutoMode == 1) Role->AutoUseHealItems();
}

bool TDru_DrillWugon::InRefillToggle(int32_t x, int32_t y) {
  return x >= kToggleLeft && x <= kToggleRight && y >= kToggleTop && y <= kToggleBottom;
}

void TDru_DrillWugon::ToggleRefill() {
  using namespace drill_wugon;
  if (RefillOn == 0) {
    if (MessageForm)
      MessageForm->ShowMessageThen("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精", NoticeRefillStarted);
    else
      NoticeRefillStarted();
  }
  RefillOn = RefillOn == 0 ? 1 : 0;
  if (Session) Session->Resume.TrainingToggle = RefillOn;
  RefillCaption = RefillOn ? kRefillOnCaption : kRefillOffCaption;
  if (!Role) return;
  if (RefillOn == 0) {
    Role->AutoMode = 0;
    return;
  }
  Role->AutoMode = 1;
  if (Session) Session->Resume.TrainingRefillRequested = 1;
  if (Role->IsLowHealth(Role->Essence)) Role->AutoUseHealItems();
}

void TDru_DrillWugon::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace drill_wugon;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (GameClockMs() - LastSendTime < kRequestGapMs) return;
  SelectedRow = -1;
  if (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode) return Notice("战斗中不得执行本指令");
  if (!Role) return;
  if (Role->Condition(Tqo_Role::kComaCondition) > kComaLimit) {
    Idle = 1;
    return Notice("昏迷中......");
  }
  if (EffectManager && EffectManager->TestStateFlag(1, kSelfTrainingFlag)) {
    Idle = 1;
    return Notice("[自修效果]使用期间内，无法自修");
  }
  if (InRefillToggle(x - Left, y - Top)) return ToggleRefill();
  const int32_t row = RowAt(x - Left, y - Top);
  if (row < 0) return;
  SelectedRow = TopRow + row;
  ClickX = x;
  ClickY = y;
  if (Session) {
    Session->Resume.TrainingScrollTop = TopRow;
    Session->Resume.TrainingClickX = x;
    Session->Resume.TrainingClickY = y;
  }
  Idle = 1;
  const auto picked = static_cast<size_t>(SelectedRow);
  if (picked >= SkillIds.size() || picked >= Levels.size()) return;
  TrainPickedArt(SkillIds[picked], Levels[picked]);
}

void TDru_DrillWugon::TrainPickedArt(uint16_t skill, uint16_t level) {
  using namespace drill_wugon;
  if (!Role) return;
  if (Role->Castrated == 1 && IsBarredForCastrated(skill)) return Notice("自宫者不能再自修此武功");
  if (Role->Essence < kLowEssence) return Notice("精不足");
  if (Role->LearningPoints == 0) {
    // The first study-point item found is used; its points arrive later,
    // and the click goes on meanwhile.
    const auto found = std::find_if(kStudyPointItems.begin(), kStudyPointItems.end(),
                                    [](uint16_t item) { return Role->FindBagItemIndex(item) != -1; });
    if (found == kStudyPointItems.end()) return Notice("学习点数不足");
    Role->UseBagItem(3, Role->FindBagItemIndex(*found), 0);
  }
  if (skill == kPairArt) {
    BeginPairTraining(level);
    LastSendTime = GameClockMs();
    return;
  }
  if (!KFManager) return;
  const uint8_t kind = KFManager->SkillKind(skill);
  if (kind == 1 || kind == 2) {
    if (skill != LastSkill) {
      if (kind == 1 && !HasStoneWallCopy(skill)) return;
      if (!CheckRequirements(kind, skill)) return;
      if (kind == 1 && !CheckLevelCap(skill, level)) return;
      LastSkill = skill;
    }
    return SendTraining(skill, kStoneWallClassByte);
  }
  const TTrainingClassChoice choice = ChooseTrainingClass(*Role, TrainingClassesOf(skill));
  if (choice.Class == 0) {
    if (!choice.Refusal.empty()) Notice(choice.Refusal);
    return;
  }
  const std::string shortfall = TrainingClassShortfall(*Role, choice.Class, level);
  if (!shortfall.empty()) return Notice(shortfall);
  SendTraining(skill, static_cast<uint8_t>(choice.Class - 1));
}

bool TDru_DrillWugon::HasStoneWallCopy(uint16_t skill) {
  LastSkill = 0;
  // A profession without a row has no copy to carry: refused as well.
  const TStoneWallCopyRow* row = Role ? StoneWallCopyRowOf(Role->Profession()) : nullptr;
  const bool listed = row && std::find(row->Arts.begin(), row->Arts.end(), skill) != row->Arts.end();
  if (listed && Role->CheckItemCount(row->CopyItem, 0, 1)) return true;
  Notice("缺少石壁抄本");
  return false;
}

bool TDru_DrillWugon::CheckRequirements(uint8_t kind, uint16_t skill) {
  if (!Role) return false;
  const TRequirementShortfall shortfall =
      TrainingRequirementShortfall(*Role, kind, skill, Session ? Session->OnlineCounter : 0);
  if (shortfall.OnlineTime) {
    Notice(shortfall.Notice);
    return false;
  }
  if (shortfall.Notice.empty()) {
    LastSendTime = GameClockMs();
    Idle = 0;
  } else {
    Notice(shortfall.Notice);
  }
  LastSkill = 0;
  return shortfall.Notice.empty();
}

bool TDru_DrillWugon::CheckLevelCap(uint16_t skill, uint16_t level) {
  const int32_t cap = TrainingLevelCap(skill);
  if (cap == 0 || level <= cap) return true;
  Notice("武功等级过高，无法再练");
  return false;
}

void TDru_DrillWugon::BeginPairTraining(uint16_t level) {
  using namespace drill_wugon;
  const Tqo_Man* own = OwnMan();
  const int32_t map = own ? own->MapNo : 0;
  if (map < kFirstGardenMap || map > kLastGardenMap) return Notice("在菜园场景内才可以练习");
  if (!Role) return;
  if (Role->LearningPoints == 0) return Notice("没有学习点数不能学");
  if (Role->Essence < kLowEssence) return Notice("精不足无法学习");
  if (int64_t{Role->CombatExp} < TrainingCombatNeeded(level)) return Notice("实战经验不足");
  if (Cursor) {
    Cursor->SetKind(kPartnerCursor);
    Cursor->SetClickHandler([this](TPoint) { PickPartner(); }, this);
  }
  Notice("请点选一起修练玉女心经的对象");
}

void TDru_DrillWugon::PickPartner() {
  using namespace drill_wugon;
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man || man->IsOwn() || !PlayerManager || PlayerManager->IndexOfId(man->Id) == -1) return;
  if (MsgSender) MsgSender->SendFamily94(kPairInvitation, man->Id, std::string(), 0);
  Notice("讯息已送出等待回应");
  if (CommandForm) CommandForm->PendingPartner = man->Id;
}

void TDru_DrillWugon::SendTraining(uint16_t skill, uint8_t classByte) {
  LastSendTime = GameClockMs();
  Idle = 0;
  if (!MsgSender || !MsgSender->SendPracticeSkill(skill, classByte, PracticeItem) || PracticeItem == 0) return;
  // The practice item's training runs without the window.
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (Dru_DrillWugon == this) FreeGlobalLater(Dru_DrillWugon);
}

void TDru_DrillWugon::Draw(const TPaintContext& ctx) {
  using namespace drill_wugon;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawTrack(ctx);
  if (ChineseText) ChineseText->DrawTextLarge(Left + 95, Top + 15, 1, ctx.Target, "练习武功", 24, kWrapWidth, kBlack, kWhite, 1);
  // The two headings share one line: drawn plain, 8 pixels a byte, the
  // first ends where the second begins.
  if (ChineseText) {
    ChineseText->DrawText(Left + 170, Top + 50, 1, ctx.Target, "等级/熟练度", kLineHeight, kWrapWidth, 0, kBlack, 0);
    ChineseText->DrawText(Left + 10, Top + 50, 1, ctx.Target, "(可自动修练且边聊天)", kLineHeight, kWrapWidth, 0, kBlack,
                          0);
  }
}

void TDru_DrillWugon::Paint(const TPaintContext& ctx) {
  using namespace drill_wugon;
  if (!Visible) return;
  Draw(ctx);
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  if (InRefillToggle(mx, my)) DrawOutlinedText(ctx.Target, Left + kToggleLeft, Top + kToggleTop, RefillCaption, kDarkGreen, kYellow);
  else DrawOutlinedText(ctx.Target, Left + kToggleLeft, Top + kToggleTop, RefillCaption, kWhite, kDarkGreen);
  const int32_t hovered = RowAt(mx, my);
  for (int32_t i = 0; i < ShownCount; ++i) {
    if (!PaintArtRow(ctx, i, i == hovered)) break;
    const auto row = static_cast<size_t>(TopRow + i);
    if (row < SkillIds.size() && IsPracticeArt(SkillIds[row])) DrawOutlinedText(ctx.Target, Left + kRowLeft, RowY(i), Names[row], kBlack, kRed);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void InstallDrillWindowHooks() {
  DrillWindowHooks.HiddenWhileOpen.Set([] { return Dru_DrillWugon && !Dru_DrillWugon->Visible; });
  DrillWindowHooks.Show.Set([] {
    if (Dru_DrillWugon) Dru_DrillWugon->SetVisible(true);
  });
  DrillWindowHooks.MapPressed.Set([] {
    if (Dru_DrillWugon) Dru_DrillWugon->Idle = 1;
  });
  StageLifetime().Record("drill window hooks", nullptr, [](void*) {
    DrillWindowHooks.HiddenWhileOpen.Clear();
    DrillWindowHooks.Show.Clear();
    DrillWindowHooks.MapPressed.Clear();
  });
}
