#include "windows/sects/TDru_MyFactionForm.h"

#include <string>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/social/SectStatusRecord.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TDru_MyFactionForm* Dru_MyFactionForm = nullptr;

namespace my_faction_form {

using W = TDru_MyFactionForm;

// The sect requests of this window ([A1] sub-codes).
enum TSectRequest : int32_t {
  kRules = 8, kStatus = 9, kMembers = 10, kDonate = 16, kDepose = 21, kPoints = 22, kPardon = 23,
  kRecords = 24, kNominate = 27, kNominationVotes = 28, kJoinFormally = 29, kFound = 31,
  kWarningList = 34, kMemberNames = 36, kCleanUp = 37,
};
constexpr int32_t kLineageList = 0x29;  // [99 29]
constexpr uint8_t kMergeYes = 1, kMergeNo = 2;

constexpr const char* kTabCaptions[W::kTabs] = {"掌门", "师兄姊", "门派人员"};
struct TCaption {
  int32_t Left, Right;
};
constexpr TCaption kCaptionSpans[W::kTabs] = {{45, 77}, {115, 163}, {192, 256}};
constexpr int32_t kCaptionTop = 65, kCaptionBottom = 81;

constexpr const char* kLeaderLabels[] = {"开山立派", "门派规范", "清理门户", "掌门让位", "权责分配", "门派点数", "门派成员",
                                         "寄警告函", "取消警告", "门派记事", "门人师承", "开除见习", "确定并派"};
const auto& kDutyLabels = SectDutyNames;
constexpr const char* kMemberLabels[] = {"门派状况", "门派规范", "门派捐款", "门派物品", "掌门罢免", "掌门推举",
                                         "门派记事", "查推举票", "正式入派", "警告名单", "并派投票"};

constexpr int32_t kFaceLeft[2] = {46, 157};
constexpr int32_t kHitLeft[2] = {58, 169}, kHitRight[2] = {122, 233};
constexpr int32_t kFirstFaceTop = 95, kFirstHitTop = 100, kRowStep = 35, kHitHeight = 16;
constexpr int32_t kFaceWidth = 88, kFaceHeight = 24, kHoverFaceLeft = 89;
constexpr int32_t kLabelDx = 12, kLabelDy = 5;
constexpr int32_t kLineHeight = 16, kLabelWrap = 80;
constexpr uint16_t kRed = 0xF800, kYellow = 0xFFE0, kWhite = 0xFFFF;

// Founding: the online hours, fame, experience, basic levels, money,
// disciples and support it asks for.
constexpr int64_t kFoundingHours = 500;
constexpr uint32_t kFoundingFame = 3000, kFoundingWorldliness = 3000, kFoundingCombatExp = 8000000;
constexpr uint16_t kFoundingBasicLevel = 80;
constexpr size_t kBasicInnerPower = 5, kBasicDodge = 12, kBasicParry = 13;
constexpr uint32_t kFoundingMoney = 5000000;
constexpr int32_t kFoundingDisciples = 10;
constexpr uint8_t kFoundingSupport = 150;

uint16_t OwnSect() {
  const Tqo_Man* own = OwnMan();
  return own && own->Player ? own->Player->SectId : 0;
}
bool Leads() { return FactionManager && FactionManager->HasLeader(OwnSect(), OwnCharacterId()); }
bool IsProbationer() { return FactionManager && FactionManager->OwnSectState[0] == 1; }
const Tqo_Faction* OwnFaction() { return FactionManager ? FactionManager->FactionOfId(OwnSect()) : nullptr; }
void Send(int32_t sub, const std::string& fields = std::string()) {
  if (MsgSender) MsgSender->SendFamilyA1(sub, fields);
}
void SetPendingAction(int32_t code) {
  if (CommandForm) CommandForm->PendingRequest = code;
}
std::string Label(int32_t code) {
  const int32_t tab = code / 100, index = code % 100 - 1;
  if (index < 0 || index >= W::ButtonCount(tab)) return {};
  return tab == 1 ? kLeaderLabels[index] : tab == 2 ? kDutyLabels[index] : kMemberLabels[index];
}

const TChildDecl kMyFactionChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {270, 10, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseWindow>},
};

}  // namespace my_faction_form

TDru_MyFactionForm::TDru_MyFactionForm(int32_t tab) : Tab(tab) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("ash004");
  ButtonPicture = UiPicture("myteam06");
  TabPicture = UiPicture("Life01");
  BuildChildren(this, my_faction_form::kMyFactionChildren);
}

void TDru_MyFactionForm::Show() {
  const int32_t kept = CommandForm ? CommandForm->SectWindowMode : 1;
  Tab = kept >= 1 && kept <= kTabs ? kept : 1;
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MyFactionForm::CloseWindow() {
  if (CommandForm) CommandForm->SectWindowMode = static_cast<uint8_t>(Tab);
  WithdrawWindow(this);
  if (Dru_MyFactionForm == this) FreeGlobalLater(Dru_MyFactionForm);
}

void CloseMyFactionForm() {
  if (Dru_MyFactionForm) Dru_MyFactionForm->CloseWindow();
}

int32_t TDru_MyFactionForm::TabAt(int32_t x, int32_t y) {
  using namespace my_faction_form;
  if (y < kCaptionTop || y > kCaptionBottom) return 0;
  for (int32_t t = 0; t < kTabs; ++t)
    if (x >= kCaptionSpans[t].Left && x <= kCaptionSpans[t].Right) return t + 1;
  return 0;
}

int32_t TDru_MyFactionForm::ButtonCount(int32_t tab) {
  using namespace my_faction_form;
  switch (tab) {
    case 1: return static_cast<int32_t>(std::size(kLeaderLabels));
    case 2: return static_cast<int32_t>(std::size(kDutyLabels));
    case 3: return static_cast<int32_t>(std::size(kMemberLabels));
    default: return 0;
  }
}

int32_t TDru_MyFactionForm::CodeAt(int32_t x, int32_t y) const {
  using namespace my_faction_form;
  for (int32_t p = 0; p < ButtonCount(Tab); ++p) {
    const int32_t column = p % 2, top = kFirstHitTop + kRowStep * (p / 2);
    if (x >= kHitLeft[column] && x <= kHitRight[column] && y >= top && y < top + kHitHeight) return Tab * 100 + p + 1;
  }
  return 0;
}

std::string TDru_MyFactionForm::LabelOf(int32_t code) { return my_faction_form::Label(code); }

std::string TDru_MyFactionForm::Refusal(int32_t code) {
  using namespace my_faction_form;
  const Tqo_Man* own = OwnMan();
  const bool leader = Leads();
  if (Tqo_CommandForm::IsJailScene(own ? own->MapNo : 0) && !(code == 104 && leader)) return "在狱中无法执行指令";
  if (code != 101 && OwnSect() < kFirstOwnSect) return "你不是任何自创门派的弟子";
  if (code >= 102 && code <= 113 && !leader) return "你不是掌门人";
  if (code >= 201 && code <= 204 && !leader &&
      !(FactionManager && FactionManager->IsOfficer(OwnSect(), OwnCharacterId(), code - 200)))
    return "无权使用此指令";
  const int32_t kind = code % 300;
  if (IsProbationer() && (kind == 5 || kind == 6 || kind == 8)) return "见习生无法使用此指令";
  return {};
}

std::string TDru_MyFactionForm::FoundingRefusal() {
  using namespace my_faction_form;
  if (FactionManager && FactionManager->OwnSectState[1] != 0) return "你已经开创过门派了喔";
  const int64_t hours = static_cast<int64_t>(Session ? Session->OnlineSeconds : 0) * 75 / 3600;
  if (hours < kFoundingHours) return "你在线时间还不够喔！";
  if (OwnSect() != 0) return "你已经有门派或师承了！";
  if (!Role) return "名声不足";
  const Tqo_Role& r = *Role;
  if (r.Fame < kFoundingFame) return "名声不足";
  if (r.Worldliness < kFoundingWorldliness) return "江湖历练不足";
  if (r.CombatExp < kFoundingCombatExp) return "实战经验不足";
  if (r.BasicSkills[kBasicInnerPower].Level < kFoundingBasicLevel) return "基本内功等级不足";
  if (r.BasicSkills[kBasicDodge].Level < kFoundingBasicLevel) return "闪躲踪跃等级不足";
  if (r.BasicSkills[kBasicParry].Level < kFoundingBasicLevel) return "拆招卸力等级不足";
  if (r.CountArtsAtLevel(0) == 0) return "创立门派至少需自创一套武功";
  if (r.Money < kFoundingMoney) return "门派设立金需500万";
  if (r.ApprenticeCount() < kFoundingDisciples) return "徒弟人数不足";
  if (r.DiscipleSupport < kFoundingSupport) return "徒弟支持度不足";
  return {};
}

void TDru_MyFactionForm::RunCommand(int32_t code) {
  if (const std::string refusal = Refusal(code); !refusal.empty()) {
    Notice(refusal);
    return;
  }
  Action(code);
}

void TDru_MyFactionForm::Found() {
  if (const std::string refusal = FoundingRefusal(); !refusal.empty()) {
    Notice(refusal);
    return;
  }
  CloseWindow();
  my_faction_form::Send(my_faction_form::kFound);
  if (!Dru_OKCancelForm) return;
  TDru_OKCancelForm& wait = *Dru_OKCancelForm;
  wait.Counting = 1;
  wait.AskWithCountdown(0, "系统已经通知你的徒弟群们，请耐心等候它们的同意权", kFoundingSeconds,
                        [](bool ok, int32_t tag) {
                          if (CommandForm) CommandForm->FoundingWaitEnded(ok, tag);
                        },
                        CommandForm);
  // Only the countdown, or the server, ends the wait.
  if (wait.OkButton) wait.OkButton->SetVisible(false);
  if (wait.CancelButton) wait.CancelButton->SetVisible(false);
}

void TDru_MyFactionForm::Action(int32_t code) {
  using namespace my_faction_form;
  switch (code) {
    case 101: Found(); return;
    case 102: case 302: CloseWindow(); Send(kRules); return;
    case 103: CloseWindow(); Send(kCleanUp); return;
    case 104: case 108: case 109: case 201:
      CloseWindow();
      SetPendingAction(code == 104 ? 4 : code == 108 ? 1 : code == 109 ? 2 : 3);
      Send(kMemberNames);
      return;
    case 105: case 301: Send(kStatus); return;
    case 106: CloseWindow(); Send(kPoints); return;
    case 107: CloseWindow(); Send(kMembers); return;
    case 110: case 307: CloseWindow(); Send(kRecords); return;
    case 111: case 112:
      CloseWindow();
      SetPendingAction(code);
      if (MsgSender) MsgSender->SendFamily99(std::string(1, static_cast<char>(kLineageList)));
      return;
    case 113:
      WaitsForMerge = true;
      Send(kStatus);
      return;
    case 202:
      CloseWindow();
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？",
                               [](bool ok, int32_t) {
                                 if (ok) OpenSectMassMail();
                               },
                               CommandForm);
      return;
    case 203: CloseWindow(); Send(kPardon); return;
    case 204: case 304: CloseWindow(); FillListWindow(255, 106, std::string()); return;
    case 303:
      if (!TextInputForm) return;
      SetVisible(false);
      TextInputForm->AskNumber("请输入要捐钱的数目", 0, [this](bool ok, int32_t amount) { OnDonation(ok, amount); },
                               this);
      return;
    case 305: CloseWindow(); Send(kDepose); return;
    case 306: {
      const Tqo_Faction* sect = OwnFaction();
      if (!sect) return;
      if (sect->LeaderId != 0) {
        Notice("掌门尚在，勿轻举妄动");
        CloseWindow();
        return;
      }
      // A suggestion dialog already open would leave this window hidden
      // and modal with nothing to answer: it closes instead.
      if (Dru_TextInputForm) {
        CloseWindow();
        return;
      }
      SetVisible(false);
      CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kFriends);
      Dru_TextInputForm->AskText("请输入门派弟子的姓名",
                                 [this](bool ok, const std::string& name) { OnCandidateName(ok, name); }, this);
      return;
    }
    case 308: {
      const Tqo_Faction* sect = OwnFaction();
      if (!sect) return;
      if (sect->LeaderId != 0) Notice("掌门尚在，勿轻举妄动");
      CloseWindow();
      if (sect->LeaderId == 0) Send(kNominationVotes);
      return;
    }
    case 309:
      if (!IsProbationer()) {
        Notice("你已经是正式门派人员了");
        return;
      }
      if (!OKCancelForm) return;
      SetVisible(false);
      OKCancelForm->AskYesNo(0, "正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？",
                             [this](bool ok, int32_t) { OnJoinAnswer(ok); }, this);
      return;
    case 310: CloseWindow(); Send(kWarningList); return;
    case 311:
      if (!Role || Role->MergeState == 0) {
        Notice("无并派状态 无法投票");
        return;
      }
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "确定要并派吗?", [this](bool ok, int32_t) { OnMergeVote(ok); }, this);
      return;
    default: return;
  }
}

void TDru_MyFactionForm::OnDonation(bool ok, int32_t amount) {
  if (ok && amount >= 1) {
    if (!Role || static_cast<uint32_t>(amount) > Role->Money) Notice("金钱不足");
    else my_faction_form::Send(my_faction_form::kDonate, Int32ToBytes(static_cast<uint32_t>(amount)));
  }
  CloseWindow();
}

void TDru_MyFactionForm::OnCandidateName(bool ok, const std::string& name) {
  if (ok && !name.empty()) {
    const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
    if (!player) Notice("此人不在线上");
    else if (player->SectId != my_faction_form::OwnSect()) Notice("此人非本门派");
    else my_faction_form::Send(my_faction_form::kNominate, Int32ToBytes(static_cast<uint32_t>(player->Id)));
  }
  CloseWindow();
}

void TDru_MyFactionForm::OnJoinAnswer(bool ok) {
  if (ok) my_faction_form::Send(my_faction_form::kJoinFormally);
  CloseWindow();
}

void TDru_MyFactionForm::OnMergeVote(bool ok) {
  if (MsgSender)
    MsgSender->SendFactionAnswer3C(std::string(1, static_cast<char>(ok ? my_faction_form::kMergeYes : my_faction_form::kMergeNo)));
  CloseWindow();
}

void TDru_MyFactionForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t wx = x - Left, wy = y - Top;
  if (const int32_t tab = TabAt(wx, wy)) {
    Tab = tab;
    if (CommandForm) CommandForm->SectWindowMode = static_cast<uint8_t>(Tab);
    return;
  }
  if (CommandForm) CommandForm->SectWindowMode = static_cast<uint8_t>(Tab);
  if (const int32_t code = CodeAt(wx, wy)) RunCommand(code);
}

void TDru_MyFactionForm::Draw(const TPaintContext& ctx) {
  using namespace my_faction_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(TabPicture, ctx.Target, Left + 5, Top + 55, TRect{0, 0, 265, 34}, 1);
    CachePicDB->DrawPictureRect(TabPicture, ctx.Target, Left + 270, Top + 55, TRect{300, 0, 323, 34}, 1);
  }
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  const int32_t hoveredTab = TabAt(mx, my), hoveredCode = CodeAt(mx, my);
  for (int32_t p = 0; p < ButtonCount(Tab); ++p) {
    const int32_t column = p % 2, faceTop = kFirstFaceTop + kRowStep * (p / 2);
    const int32_t code = Tab * 100 + p + 1;
    const bool on = code == hoveredCode;
    const int32_t faceLeft = on ? kHoverFaceLeft : 0;
    if (CachePicDB)
      CachePicDB->DrawPictureRect(ButtonPicture, ctx.Target, Left + kFaceLeft[column], Top + faceTop,
                                  TRect{faceLeft, 0, faceLeft + kFaceWidth, kFaceHeight}, 1);
    if (ChineseText)
      ChineseText->DrawText(Left + kFaceLeft[column] + kLabelDx, Top + faceTop + kLabelDy, 1, ctx.Target, Label(code),
                            kLineHeight, kLabelWrap, on ? kRed : 0, on ? kYellow : kWhite, 0);
  }
  if (!ChineseText) return;
  ChineseText->DrawText(Left + 118, Top + 24, 1, ctx.Target, "门派", kLineHeight, kLabelWrap, 0, kRed, 0);
  for (int32_t t = 1; t <= kTabs; ++t) {
    const bool lit = t == Tab || t == hoveredTab;
    ChineseText->DrawText(Left + kCaptionSpans[t - 1].Left, Top + kCaptionTop, 1, ctx.Target, kTabCaptions[t - 1],
                          kLineHeight, kLabelWrap, lit ? kRed : 0, lit ? kYellow : kWhite, 0);
  }
}
