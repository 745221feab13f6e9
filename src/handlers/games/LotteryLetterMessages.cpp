#include "handlers/games/LotteryLetterMessages.h"

#include <cstdint>
#include <string>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/rewards/TN_ChangeGiftForm.h"
#include "windows/rewards/TN_ChangeWordForm.h"
#include "windows/rewards/TN_ChooseWordForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace lottery_messages {

constexpr int32_t kLetters = 22;

// 11: the own letter counts.
void OnLetterCounts(const TPayloadReader& p) {
  const std::string entries = p.Rest(1);
  if (Session && Session->CardListMode == 1) {
    TN_ChangeWordForm& trade = OpenChangeWordForm();
    trade.FillOwnCounts(entries);
    trade.Show();
    return;
  }
  TN_ChangeGiftForm& window = OpenChangeGiftForm();
  window.Fill(entries);
  window.Show();
}

// 12: a colour-ball card was stored; cards 1..17 are letters, 18 the king
// card, whose letter the player chooses.
void OnCardStored(const TPayloadReader& p) {
  const uint8_t status = p.Byte(1);
  if (status == 2) return Notice("彩球卡储值失败");
  if (status != 1) return;
  const uint8_t card = p.Byte(2);
  TN_ChangeGiftForm& window = OpenChangeGiftForm();
  if (card >= 1 && card <= 17) window.AddCard(card - 1);
  else if (card == TN_ChangeGiftForm::kKingCard) OpenChooseWordForm();
}

void OnLetterExchangeResult(const TPayloadReader& p) {
  const uint8_t status = p.Byte(1);
  if (status == 1) Notice("兑奖成功");
  else if (status == 2) Notice("兑奖失败");
}

// 15: another player asks for a letter trade.
void OnTradeAsked(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  const Tqo_Man* man = ManOfId(id);
  if (!man || !OKCancelForm) return;
  OKCancelForm->AskYesNo(id, man->PlayerName() + "想与你换彩球卡，是否同意？",
                         [](bool ok, int32_t tag) {
                           if (Role) Role->OnColorBallExchangeAnswer(ok, tag);
                         },
                         StageCtrl);
}

// 16: the asked player's answer.
void OnTradeAnswered(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  const uint8_t answer = p.Byte(5);
  if (!ManOfId(id)) return;
  if (answer == 2) return Notice("拒绝与你换彩球卡");
  if (answer != 1) return;
  if (Session) Session->CardListMode = 1;
  OpenChangeWordForm().SetPartner(id);
  if (MsgSender) MsgSender->SendColorBallClaim();
}

// 17: the partner's whole offer. Letter 0 ends the list; numbers above 22
// name no letter and are skipped.
void OnPartnerOffer(const TPayloadReader& p) {
  TN_ChangeWordForm& trade = ShowChangeWordFormWhenAbsent();
  trade.ClearOffer(TN_ChangeWordForm::kPartner);
  for (size_t at = 1; p.Has(at, 3); at += 3) {
    const uint8_t letter = p.Byte(at);
    if (letter == 0) return;
    if (letter > kLetters) {
      WriteLog("Letter offer: letter " + std::to_string(letter) + " skipped");
      continue;
    }
    trade.SetOfferRow(letter - 1, p.Word(at + 1));
  }
}

void OnPartnerTraded() {
  if (!ChangeWordForm) return;
  Notice("对方已经再度确认了");
  ChangeWordForm->MarkTraded(TN_ChangeWordForm::kPartner);
}

void OnTradeEnded(const TPayloadReader& p) {
  const uint8_t status = p.Byte(1);
  if (ChangeWordForm) ChangeWordForm->Close();
  if (status == 1) Notice("交易成功");
  else if (status == 0 || status == 2) Notice("交易取消");
}

void OnTradeConfirmed(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  if (!ChangeWordForm || !ManOfId(id)) return;
  ChangeWordForm->MarkConfirmed(IsOwnRoleId(id) ? TN_ChangeWordForm::kOwn : TN_ChangeWordForm::kPartner);
  Notice("对方已经确认了");
}

void OnPartnerMoney(const TPayloadReader& p) {
  const uint32_t money = p.UIntLE(1, 4);
  ShowChangeWordFormWhenAbsent().SetMoney(TN_ChangeWordForm::kPartner, money);
}

}  // namespace lottery_messages

void OnLotteryLetters(const std::string& payload) {
  if (payload.empty()) return;
  using namespace lottery_messages;
  const TPayloadReader p(payload);
  switch (p.SubCode()) {
    case 11: return OnLetterCounts(p);
    case 12: return OnCardStored(p);
    case 14: return OnLetterExchangeResult(p);
    case 15: return OnTradeAsked(p);
    case 16: return OnTradeAnswered(p);
    case 17: return OnPartnerOffer(p);
    case 18: return OnPartnerTraded();
    case 19: return OnTradeEnded(p);
    case 20: return OnTradeConfirmed(p);
    case 22: return OnPartnerMoney(p);
    default: return;
  }
}
