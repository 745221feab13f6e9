#include "handlers/games/NumberLottoMessages.h"

#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/events/SlotMachineMessages.h"
#include "net/TPayloadReader.h"
#include "ui/StageWindows.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "world/role/Tqo_Role.h"

namespace number_lotto {

constexpr uint8_t kMoneyAttribute = 60;
constexpr int kLottoChatKind = 12;
constexpr size_t kGroupBytes = 6, kClaimRecordBytes = 33, kDrawNumbers = 7;
const std::string kOrdinal = "第";

void SetOwnMoney(int64_t money) {
  if (Role) Role->SetAttribute(kMoneyAttribute, money);
}

void ChatLine(const std::string& text) {
  if (NoteLog) NoteLog->AddChatLine(text, kLottoChatKind, false, -1);
}

std::string Numbers(const std::string& bytes) {
  std::string text;
  for (char n : bytes) text += std::to_string(static_cast<uint8_t>(n)) + ",";
  return text;
}

void OnOwnPurchase(const TPayloadReader& r) {
  const uint16_t count = r.Word(1);
  const int32_t money = r.Int32(3);
  const std::string group = r.Bytes(7, kGroupBytes);
  TN_SelectNumForm& window = TN_SelectNumForm::OpenInstance();
  window.OwnGroupCount = count;
  SetOwnMoney(money);
  Notice("购买玩家选号成功");
  Notice("您的玩家选号已有" + std::to_string(count) + "组");
  window.AddGroup(group);
}

void OnComputerPurchase(const TPayloadReader& r) {
  const uint16_t count = r.Word(1);
  const int32_t money = r.Int32(3);
  r.Word(7);
  TN_SelectNumForm& window = TN_SelectNumForm::OpenInstance();
  window.ComputerGroupCount = count;
  SetOwnMoney(money);
  Notice("购买电脑选号成功");
  Notice("您的电脑选号已有" + std::to_string(count) + "组");
  for (size_t at = 9; r.Has(at, kGroupBytes); at += kGroupBytes) window.AddGroup(r.Bytes(at, kGroupBytes));
}

void OnPackagePurchase(uint8_t sub, const TPayloadReader& r) {
  static const char* const kNames[] = {"连碰包牌", "聪明包牌", "组合包牌"};
  const uint8_t result = r.Byte(1);
  const int32_t money = r.Int32(2);
  TN_SelectNumForm::OpenInstance();
  const std::string name = kNames[sub - 33];
  if (result == 1) Notice("购买" + name + "成功");
  else if (result == 2) Notice("购买" + name + "失败");
  SetOwnMoney(money);
}

void OnPrizeList(const TPayloadReader& r) {
  const uint16_t u = r.Word(1);
  const uint8_t v = r.Byte(3);
  const uint16_t w = r.Word(4);
  const std::string text = r.Rest(6);
  TN_Num_Gift_Form& prizes = TN_Num_Gift_Form::OpenInstance();
  if (LotteryAnim && LotteryAnim->Visible) {
    if (!DataForm) CreateGlobalWindow(DataForm, "DataForm", false);
    DataForm->SetGroups(u, v, text, w);
  } else {
    prizes.SetPrizeList(u, v, text, w);
  }
}

void OnClaims(const TPayloadReader& r) {
  static const char* const kTexts[] = {"自选号码兑奖成功", "电脑号码兑奖成功", "连碰包牌兑奖成功", "聪明包牌兑奖成功",
                                       "组合包牌兑奖成功"};
  r.Bytes(1, 6);
  std::string text;
  for (size_t at = 7; r.Has(at, kClaimRecordBytes); at += kClaimRecordBytes) {
    const uint8_t mode = r.Byte(at);
    if (mode >= 1 && mode <= 5) text = kTexts[mode - 1];
    if (!text.empty()) Notice(text);
  }
}

void OnDraw(const TPayloadReader& r, TN_SelectNumForm& window) {
  const uint16_t issue = r.Word(2);
  const std::string numbers = r.Bytes(4, kDrawNumbers);
  if (issue == window.CurrentIssue) {
    window.Drawn = true;
    TN_Num_Gift_Form::CloseInstance();
    window.CloseForDraw();
  }
  const bool inBattle = VH && VH->InBattle();
  if (GameSet && GameSet->Option(Tqo_GameSet::kDrawResultSwitch) != 0 && !inBattle) {
    TN_LotteryAnim& anim = LotteryAnim ? *LotteryAnim : TN_LotteryAnim::Open();
    anim.Show();
    if (MsgSender) MsgSender->SendNumberLotteryBuy(issue);
    anim.StartDraw(issue, numbers);
    return;
  }
  ChatLine("乐透讯息:" + kOrdinal + std::to_string(issue) + "期乐透彩开奖结果");
  ChatLine(Numbers(numbers.substr(0, kDrawNumbers - 1)) + "特别号:" +
           std::to_string(static_cast<uint8_t>(numbers[kDrawNumbers - 1])));
}

void OnIssueNews(const TPayloadReader& r) {
  const uint8_t kind = r.Byte(1);
  TN_SelectNumForm& window = TN_SelectNumForm::OpenInstance();
  switch (kind) {
    case 1: window.CurrentIssue = r.Word(2); return;
    case 2: return ChatLine("乐透讯息:" + kOrdinal + std::to_string(r.Word(2)) + "期乐透彩即将开奖");
    case 3: {
      const uint8_t n = r.Byte(2), number = r.Byte(3);
      return ChatLine(kOrdinal + std::to_string(n) + "个号码为：" + std::to_string(number));
    }
    case 4: return OnDraw(r, window);
    case 5: {
      const uint8_t flag = r.Byte(2);
      if (flag == 0) window.Drawn = false;
      else if (flag == 1) window.Drawn = true;
      return;
    }
    default: return;
  }
}

}  // namespace number_lotto

void OnNumberLotto(const std::string& payload) {
  using namespace number_lotto;
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  switch (sub) {
    case 31: return OnOwnPurchase(r);
    case 32: return OnComputerPurchase(r);
    case 33: case 34: case 35: return OnPackagePurchase(sub, r);
    case 36: {
      const uint16_t u = r.Word(1), v = r.Word(3);
      TN_Num_Gift_Form::OpenInstance().SetGroups(u, v, r.Rest(5));
      return;
    }
    case 37: return OnIssueNews(r);
    case 38: return OnPrizeList(r);
    case 39: return OnClaims(r);
    case 40: return Notice(kOrdinal + std::to_string(r.Word(1)) + "期的奖已经兑过了");
    case 41: {
      const uint16_t u = r.Word(1);
      TN_Num_Gift_Form::OpenInstance().SetPrizeTexts(u, r.Rest(3));
      return;
    }
    case 42: return HandleLottoExchangeAmounts(r);
    default: return;
  }
}
