#include "handlers/housing/LandDealingMessages.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void SetDealingMoney(int32_t money) {
  if (Role) Role->Money = money;
}

// A player's name from the directory; empty for an id it does not hold.
std::string DealingPlayerName(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

// The notice of `value` among texts for 1, 2, ...; empty for another value.
template <size_t N>
void DealingNotice(uint8_t value, const char* const (&texts)[N], uint8_t first = 1) {
  const size_t at = static_cast<size_t>(value) - first;
  Notice(value >= first && at < N ? texts[at] : "");
}

std::string DealingSaleNotice(const char* head, int32_t toBody, int32_t toBank) {
  return std::string(head) + std::to_string(toBody) + "两加到你身上" + std::to_string(toBank) + "两加到钱庄";
}

}  // namespace

void OnBuyLandResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(3);
  const int32_t money = r.Int32(4);
  if (result != 1) {
    Notice("买地失败");
    return;
  }
  Notice("此空地已经被你买起来了");
  SetDealingMoney(money);
}

void OnBuildHouseResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(4);
  const int32_t money = r.Int32(5);
  static constexpr const char* kTexts[] = {"此空地已经被你建造房屋了", "此空地不属于你的",
                                           "此房屋款式不能在此空地建造 请注意家的种类及家的方向",
                                           "你的金钱不足, 购买失败", "房屋已经存在"};
  DealingNotice(result, kTexts, 0);
  if (result == 0) SetDealingMoney(money);
}

void OnSellHouseResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(2);
  if (result != 0) {
    static constexpr const char* kTexts[] = {"你不是屋主 交易失败", "此屋出租中...... 交易失败"};
    DealingNotice(result, kTexts);
    return;
  }
  // The amounts are read only on success: a refusal is shorter.
  const int32_t toBody = r.Int32(3), toBank = r.Int32(7), money = r.Int32(11);
  Notice(DealingSaleNotice("你的房屋已成功卖给系统  ", toBody, toBank));
  SetDealingMoney(money);
  HousingWindowHooks.CloseAttributeWindow();
}

void OnAuthoriseResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(2);
  const std::string name = r.Rest(3);
  if (result == 1) Notice("授权给" + name + "成功");
  else if (result == 2) Notice("授权给" + name + "失败(满额)");
  else if (result == 3) Notice("查无此人或此人不在线上");
  else Notice("");
}

void OnUnauthoriseResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(2);
  const std::string name = r.Rest(3);
  if (result == 1) Notice("取消授权给" + name + "成功");
  else if (result == 2) Notice("取消授权给" + name + "失败(此人未被授权)");
  else if (result == 3) Notice("查无此人或此人不在线上");
  else Notice("");
}

void OnUnauthoriseAll(const std::string&) { Notice("你已经取消授权给所有人"); }

void OnOrgAuthoriseResult(const std::string& fields) {
  TPayloadReader r(fields);
  static constexpr const char* kTexts[] = {"授权给组织成功", "取消授权给组织成功"};
  DealingNotice(r.Byte(2), kTexts);
}

void OnSignboardResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t kind = r.Byte(2);
  if (kind == 0) Notice("你的家目前没有放置招牌");
  else if (kind <= 6) Notice("招牌放置成功, 目前的招牌是" + Tmek_homeHandle::SignboardName(kind));
  else Notice("");
}

void OnRentAnswer(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t first = r.Int32(0), rent = r.Int32(4);
  const uint8_t answer = r.Byte(8);
  if (first < 0 || rent < 0) throw TProtocolError("opcode 188/12: a negative field");
  if (answer != 1) {
    Notice("租贷人已拒绝 此房屋已租贷失败");
    return;
  }
  const int64_t sum = static_cast<int64_t>(Role ? Role->Money : 0) + rent;
  if (sum > std::numeric_limits<int32_t>::max()) throw TProtocolError("opcode 188/12: the money passes 32 bits");
  Notice("租贷人已同意 此房屋已租贷成功");
  SetDealingMoney(static_cast<int32_t>(sum));
}

void OnRentRefused(const std::string& fields) {
  TPayloadReader r(fields);
  static constexpr const char* kTexts[] = {"你不是屋主 无法出租此屋", "此屋已经出租 无法出租此屋",
                                           "屋主尚未清空家俱 无法出租此屋", "屋主尚未缴清房贷 无法出租此屋"};
  DealingNotice(r.Byte(2), kTexts);
}

void OnHouseLoanResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(2);
  if (result == 3) {
    const Tqo_SceneCtrl* s = SceneCtrl;
    auto part = [](int32_t v) { return std::to_string(v + 1); };
    const std::string date = s ? part(s->Year) + "年" + part(s->Month) + "月" + part(s->Day) + "日" + part(s->Shichen) +
                                     "时" + part(s->Ke) + "刻"
                               : std::string();
    Notice("今天日期: " + date + " 无法提前付款 交易失败");
    return;
  }
  static constexpr const char* kTexts[] = {"你的房税贷已成功缴纳", "你不是屋主 交易失败", "你的金钱不足, 缴贷失败",
                                           "", "房贷尚未缴完前 不用缴税"};
  DealingNotice(result, kTexts, 0);
}

void OnSellLandResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(3);
  if (result != 1) {
    Notice(result == 2 ? "你的空地卖给系统失败" : "");
    return;
  }
  // Here the money comes before the two amounts.
  const int32_t money = r.Int32(4), toBody = r.Int32(8), toBank = r.Int32(12);
  Notice(DealingSaleNotice("你的空地已成功卖给系统  ", toBody, toBank));
  SetDealingMoney(money);
}

void OnLandSaleAnswer(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t buyer = r.Int32(0), money = r.Int32(4);
  const uint8_t answer = r.Byte(8);
  if (answer != 1) {
    Notice(DealingPlayerName(buyer) + "对方已拒绝 此空地卖出失败");
    return;
  }
  Notice(DealingPlayerName(buyer) + "已同意 此空地已成功卖出");
  SetDealingMoney(money);
}

void OnLandTaxResult(const std::string& fields) {
  TPayloadReader r(fields);
  static constexpr const char* kTexts[] = {"你已成功缴纳地税", "非地主 缴纳地税失败", "你的金钱不足 缴纳地税失败",
                                           "无法提前预缴"};
  DealingNotice(r.Byte(3), kTexts, 0);
}
