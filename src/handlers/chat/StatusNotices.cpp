// The status notice (message 26): one code byte, for a few codes a text or
// fields after it. Every code is one row of a table: the notice it shows
// (colour 0) and the effect it has besides. Codes not in the table show
// nothing.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "handlers/chat/ChatMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/SystemLocale.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/assistant/TForm3.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/trade/TZil_Store.h"
#include "world/role/Tqo_Role.h"

namespace {

enum class TStatusEffect : uint8_t {
  None,
  NoticeRest,      // the notice is the text after the code ("rest")
  NoticeAndRest,   // the notice followed by the rest
  LogRest,         // the rest as a chat log line, kind 10
  MailNone,        // the mail button stops showing waiting mail
  HideTalk,        // the NPC dialogue window hides
  WrongPlace,      // the window hides; the escort session ends, else the post-office one
  EndEscort,       // the escort session ends
  EscortFailure,   // the window hides and the escort session ends
  EscortEmpty,     // the escort session's receive state becomes 2, then as EscortFailure
  EscortConsigned, // the consigned item leaves the bag
  RecipeFailed,    // the recipe window is no longer busy; synthesis stops
  BattleItem,      // no notice: the battle item flag is set
  StopSynthesis,   // the assistant's automatic synthesis is unticked
  RestStopSynthesis,
  SynthesisDone,   // the rest, and one more synthesis success counted
  LotteryExpired,  // bag 3's lottery tickets go
  DropEffect,      // the scene's front effect is dropped
  WeddingFee,      // 200 money paid
  NoRoom,          // the automatic work of mode 1 stops
};

struct TStatusCode {
  uint8_t Code;
  const char* Notice;
  TStatusEffect Effect;
};

using E = TStatusEffect;

constexpr TStatusCode kCodes[] = {
    {3, "信件已成功寄给：", E::NoticeAndRest},
    {4, "对方信箱已满,无法寄信给：", E::NoticeAndRest},
    {5, "没有新信件", E::MailNone},
    {7, "钱不够,无法发信", E::None},
    {8, "寄件失败,查无以下玩家：", E::NoticeAndRest},
    {9, "Server空间已满,寄件失败", E::None},
    {10, "已有驿站信件", E::None},
    {11, "您送错地方了", E::WrongPlace},
    {12, "无法领取", E::EndEscort},
    {14, "托镖成功", E::EscortConsigned},
    {15, "托镖失败,对方镖物满", E::EscortFailure},
    {16, "您没有任何物品", E::EscortEmpty},
    {17, "托镖失败,您的钱不够", E::EscortFailure},
    {18, "托镖失败,没有这个玩家", E::EscortFailure},
    {19, "托镖失败,Server储存槽已满", E::EscortFailure},
    {20, "您的身上已经有打工物品", E::EndEscort},
    {21, "您送错镖局了", E::EndEscort},
    {22, "您的押金不够喔", E::EscortFailure},
    {23, "没有举荐值", E::None},
    {24, "创立组织失败", E::None},
    {25, "非帮主", E::None},
    {26, "非帮众", E::None},
    {27, "组织位阶已满", E::None},
    {28, "钱不够", E::None},
    {29, "不在线上", E::None},
    {31, "订立组规成功", E::None},
    {32, "订立组规失败", E::None},
    {33, "本身的组织位阶不够高", E::None},
    {34, "组织人数满额", E::None},
    {35, "已经是其他组织的成员", E::None},
    {36, "组织领导人不能对自己下脱离", E::None},
    {37, "已经撤销罢免权", E::None},
    {38, "7日内不能加入任何组织", E::None},
    {39, "空间或负重不足", E::NoRoom},
    {40, "对方未开启参战开关", E::None},
    {41, "等级或原料不够,无法合成", E::RecipeFailed},
    {42, "可以学习的特殊武功已经满了", E::None},
    {43, "无法学习", E::None},
    {44, "此内功无特殊附属能力", E::None},
    {46, "对方无PK值", E::None},
    {47, "没有这个玩家", E::None},
    {48, "条件不合无法修练内力", E::None},
    {49, "参战人数已满", E::None},
    {50, "导师人数满", E::None},
    {51, "推举导师失败", E::None},
    {52, "设定成为导师", E::None},
    {53, "不再当导师", E::None},
    {54, "此人目前未担任导师", E::None},
    {55, "组织名称已经有人用过", E::None},
    {56, "字花张数已达最大值", E::None},
    {57, "此时刻不可买字花", E::None},
    {58, "字花已过期", E::LotteryExpired},
    {59, "此期字花尚未开奖", E::None},
    {60, "本字花摊尚在筹备中", E::None},
    {61, "玩家救出成功，该玩家将会传送至衙门捕快处", E::None},
    {62, "离商人太远", E::DropEffect},
    {63, "掷骰中,没有办法删人", E::None},
    {64, "没有这个组织", E::None},
    {65, "宣战的条件不足", E::None},
    {66, "求援的条件不足", E::None},
    {67, "一日游戏时间只能宣战一次", E::None},
    {68, "组织钱不够", E::StopSynthesis},
    {69, "被宣战的组织或在战争中才能求援", E::None},
    {70, "组织战中的宣战者不能求援", E::None},
    {71, "已经设定求援的对象", E::None},
    {72, "双方非同盟的组织", E::None},
    {73, "组织帮主不在线上", E::None},
    {74, "战争中的组织不能向其他组织要求同盟", E::None},
    {75, "只能预约一场婚礼", E::None},
    {76, "已婚者不能预约婚礼", E::None},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品", E::None},
    {78, "要有二枚结婚戒指才能预约时间", E::None},
    {79, "进入结婚礼堂缴交礼金200元", E::WeddingFee},
    {80, "喔喔...我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意", E::None},
    {100, "", E::NoticeRest},
    {101, "", E::BattleItem},
    {102, "", E::LogRest},
    {103, "刊登失败", E::None},
    {104, "", E::SynthesisDone},
    {105, "", E::RestStopSynthesis},
    {106, "", E::RestStopSynthesis},
};

constexpr uint16_t kStatusNoticesLotteryTicket = 40322;
constexpr int32_t kStatusNoticesLotteryBag = 3;
constexpr uint32_t kWeddingFee = 200;

void StopSynthesis() {
  if (Form3 && Form3->SynthesisItem != 0) Form3->StopAutoSynthesis();
}

void StatusNoticesHideTalk() {
  if (TalkForm) TalkForm->Hide();
}

void EndEscort() { FreeGlobal(&BodyGaurdHandle); }

// The fields of code 14 after the code byte.
struct TConsigned {
  uint8_t Key = 0;
  uint16_t Item = 0;
  int16_t Extra = 0;
  uint8_t Count = 0;
};

void ClearLotteryTickets() {
  if (!Role) return;
  const auto& slots = Role->Bags[kStatusNoticesLotteryBag].Slots;
  for (int32_t slot = 0; slot < static_cast<int32_t>(slots.size()); ++slot)
    if (slots[static_cast<size_t>(slot)].ItemId == kStatusNoticesLotteryTicket) Role->ClearBagSlot(kStatusNoticesLotteryBag, slot);
}

}  // namespace

void OnStatusNotice(const std::string& payload) {
  TPayloadReader in(payload);
  const uint8_t code = in.ReadByte();
  const auto row = std::find_if(std::begin(kCodes), std::end(kCodes), [code](const TStatusCode& c) { return c.Code == code; });
  if (row == std::end(kCodes)) return;
  TConsigned consigned;
  if (row->Effect == E::EscortConsigned) {
    consigned.Key = in.ReadByte();
    consigned.Item = in.ReadWord();
    consigned.Extra = static_cast<int16_t>(in.ReadWord());
    consigned.Count = in.ReadByte();
  }
  const std::string rest = in.ReadRest();
  switch (row->Effect) {
    case E::NoticeRest:
      Notice(rest);
      return;
    case E::NoticeAndRest:
      Notice(row->Notice + rest);
      return;
    case E::BattleItem:
      MarkEscortRobberyBattle();
      return;
    case E::LogRest:
      if (NoteLog) NoteLog->AddChatLine(rest, 10, true, -1);
      return;
    case E::RestStopSynthesis:
      Notice(rest);
      StopSynthesis();
      return;
    case E::SynthesisDone:
      Notice(rest);
      if (Form3 && Form3->SynthesisItem != 0) {
        ++Form3->SuccessCount;
        Form3->SuccessText = LocalizeText("成功：") + LocalizeText(std::to_string(Form3->SuccessCount));
      }
      return;
    case E::EscortEmpty:
      if (BodyGaurdHandle) BodyGaurdHandle->ReceiveState = 2;
      break;
    default:
      break;
  }
  Notice(row->Notice);
  switch (row->Effect) {
    case E::MailNone:
      if (ControlForm && ControlForm->MailBird) ControlForm->MailBird->SetMailWaiting(false);
      break;
    case E::HideTalk:
      StatusNoticesHideTalk();
      break;
    case E::WrongPlace:
      StatusNoticesHideTalk();
      if (BodyGaurdHandle) EndEscort();
      else FreeGlobal(&PostOfficeHandle);
      break;
    case E::EndEscort:
      EndEscort();
      break;
    case E::EscortEmpty:
    case E::EscortFailure:
      StatusNoticesHideTalk();
      EndEscort();
      break;
    case E::EscortConsigned:
      if (Role) Role->ClearMatchingSlots(consigned.Item, consigned.Extra, consigned.Count, Tqo_Role::kNormal, consigned.Key);
      break;
    case E::RecipeFailed:
      if (Zil_ComChooseForm2 && Zil_ComChooseForm2->Busy) Zil_ComChooseForm2->Busy = false;
      StopSynthesis();
      break;
    case E::StopSynthesis:
      StopSynthesis();
      break;
    case E::LotteryExpired:
      ClearLotteryTickets();
      break;
    case E::DropEffect:
      if (SceneCtrl) SceneCtrl->PopEffect();
      break;
    case E::WeddingFee:
      if (Role) Role->Money = Role->Money <= kWeddingFee ? 0 : Role->Money - kWeddingFee;
      break;
    case E::NoRoom:
      // The shop's refused request is over: its prices count again, so the
      // close box works.
      if (Zil_Store) Zil_Store->PricesCurrent = 1;
      if (Role && Role->AutoSkillMode == 1) Role->StopAutoSkill(true);
      break;
    default:
      break;
  }
}
