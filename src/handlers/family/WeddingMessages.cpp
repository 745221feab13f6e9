#include "handlers/family/WeddingMessages.h"

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/family/FamilyRoutines.h"
#include "net/TPayloadReader.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/FamilyWindows.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/events/TDru_Bonus.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kWeddingMessagesMoneyCode = 60;
constexpr uint32_t kBookingPrice = 2000;
constexpr size_t kPartnerNameBytes = 16;
constexpr int16_t kWeddingShowCount = 65;

int32_t WeddingMessagesReadId(TPayloadReader& r) { return ReadPlayerId(r); }

void OpenBooking(uint8_t mode, const std::string& data) {
  // The calendar's base date comes first; without it there is no calendar.
  if (data.size() < 4) throw TProtocolError("wedding calendar without its base date");
  if (WindowOpen(Dru_BookWedding)) return;
  CreateGlobalWindow(Dru_BookWedding, "Dru_BookWedding", false);
  Dru_BookWedding->Open(mode, data);
}

void OpenGifts(int32_t mode, const std::string& data) {
  CreateGlobalWindow(Dru_WedGift, "Dru_WedGift", false);
  Dru_WedGift->Open(mode, data);
}

void Booked(TPayloadReader& r) {
  if (r.ReadWord() == 0) {
    Notice("预约失败");
    return;
  }
  Notice("预约成功");
  if (WindowOpen(Dru_WedGift) || (CommandForm && CommandForm->WeddingBookingFlag == 1)) return;
  // The price is taken from what the character holds, never below 0.
  if (Role) Role->SetAttribute(kWeddingMessagesMoneyCode, Role->Money >= kBookingPrice ? Role->Money - kBookingPrice : 0);
  Notice("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)");
  OpenGifts(1, std::string());
}

void GiftResult(TPayloadReader& r) {
  switch (r.ReadByte()) {
    case 1: Notice("设定抽奖礼品成功"); break;
    case 2: Notice("设定抽奖礼品失败"); break;
    case 3: Notice("没预约"); break;
    case 4: Notice("婚礼已经结束"); break;
    default: break;
  }
}

void Invitations(TPayloadReader& r) {
  const uint8_t kind = r.ReadByte();
  const std::string data = r.ReadRest();
  if (kind == 1) {
    // A later first batch refills the open window.
    if (!Dru_RcvInvit) CreateGlobalWindow(Dru_RcvInvit, "Dru_RcvInvit", false);
    Dru_RcvInvit->ShowSucceeded(data);
  } else if (Dru_RcvInvit) {
    Dru_RcvInvit->AddFailed(data);
  } else {
    Notice("发送喜帖失败");
  }
}

// The invitation card: one whole record, or nothing opens.
void ReadInvitation(TPayloadReader& r) {
  const std::string record = r.ReadRest();
  if (record.size() < TDru_ReadInvit::kRecordBytes)
    throw TProtocolError("wedding 10: a card of " + std::to_string(record.size()) + " bytes");
  if (Dru_ReadInvit) return;  // one card at a time
  CreateGlobalWindow(Dru_ReadInvit, "Dru_ReadInvit", false);
  Dru_ReadInvit->Open(record);
}

void Proposal(TPayloadReader& r) {
  const int32_t proposer = r.ReadInt32();
  std::string text;
  if (DirectoryPlayer(proposer))
    text = DirectoryName(OwnCharacterId()) + "，你愿意和" + DirectoryName(proposer) + "白头偕老，不离不弃，携手共渡一辈子吗？";
  if (WindowOpen(Dru_AskMarry)) return;
  CreateGlobalWindow(Dru_AskMarry, "Dru_AskMarry", false);
  Dru_AskMarry->ProposerId = proposer;
  Dru_AskMarry->Show(text);
}

void Refused(TPayloadReader& r) {
  const int32_t first = r.ReadInt32();
  const int32_t second = r.ReadInt32();
  const std::string reason = r.ReadRest();
  if (DirectoryPlayer(first) && DirectoryPlayer(second)) Notice(DirectoryName(first) + "与" + DirectoryName(second) + "拒绝结成连理，" + reason);
}

void InvitationSent(TPayloadReader& r) {
  const int32_t sender = r.ReadInt32();
  r.ReadWord();
  r.ReadWord();
  if (DirectoryPlayer(sender)) Notice(DirectoryName(sender) + "寄喜帖给你");
}

void DivorceAsked(TPayloadReader& r) {
  const int32_t spouse = r.ReadInt32();
  if (!DirectoryPlayer(spouse) || !OKCancelForm) return;
  OKCancelForm->AskYesNo(spouse, DirectoryName(spouse) + "提出离婚的要求，你答应吗？", [](bool ok, int32_t tag) {
    if (CommandForm) CommandForm->DivorceRequestAnswer(ok, tag);
  }, CommandForm);
}

void Divorced(TPayloadReader& r) {
  const int32_t first = WeddingMessagesReadId(r);
  const int32_t second = WeddingMessagesReadId(r);
  const uint8_t agreed = r.ReadByte();
  if (agreed == 1 && Role) Role->Married = 0;
  if (!DirectoryPlayer(first) || !DirectoryPlayer(second)) return;
  Notice(agreed == 1 ? DirectoryName(first) + "与" + DirectoryName(second) + "同意离婚" : std::string("不同意离婚"));
}

void PartnerName(TPayloadReader& r, bool spouse) {
  const std::string name = CutTextAt(r.ReadRest(), kPartnerNameBytes);
  if (!Role) return;
  const bool none = TrimText(name).empty();
  if (spouse) {
    Role->SpouseName = name;
    if (none) Role->SpouseId = 0;
  } else {
    Role->SecondPartnerName = name;
    if (none) Role->Attr81 = 0;
  }
}

void DieForLove(TPayloadReader& r) {
  if (!DirectoryPlayer(r.ReadInt32()) || !OKCancelForm) return;
  OKCancelForm->AskYesNo(0, "你是否肯为了爱你眼前的人而死？", [](bool ok, int32_t) {
    if (CommandForm) CommandForm->DieForLoveAnswer(ok);
  }, CommandForm);
}

// The introducer's result: 0 recommended, anything else refused.
void IntroducerResult(TPayloadReader& r) {
  Notice(r.ReadByte() == 0 ? "推荐介绍人成功，对方获得回馈红利 1 点" : "你不是新玩家或尚未储值或已推荐过");
}

// The bonus exchange's result (0 exchanged, else too few points) and the
// points left (int32).
void ExchangeResult(TPayloadReader& r) {
  const uint8_t result = r.ReadByte();
  const int32_t points = r.ReadInt32();
  Notice((result == 0 ? "兑换成功，剩余红利点数：" : "红利点数不足，剩余红利点数：") + std::to_string(points));
}

}  // namespace

void HandleWeddingMessage(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.ReadByte()) {
    case 1: OpenBooking(TDru_BookWedding::kBookingMode, r.ReadRest()); break;
    case 2: Booked(r); break;
    case 3: GiftResult(r); break;
    case 4: Invitations(r); break;
    case 5: Proposal(r); break;
    case 6: HandleWeddingAnnouncement(r.Rest(1)); break;
    case 7: Refused(r); break;
    case 8: InvitationSent(r); break;
    case 9:
      if (!WindowOpen(Dru_WedGift)) OpenGifts(2, r.ReadRest());
      break;
    case 10:
      ReadInvitation(r);
      break;
    case 11: DivorceAsked(r); break;
    case 12: Divorced(r); break;
    case 13:
      if (MapCtrl) MapCtrl->StartShow(kWeddingShowCount, MapCtrl->FireworkStyle);
      break;
    case 14: PartnerName(r, true); break;
    case 15: PartnerName(r, false); break;
    case 16: OpenBooking(TDru_BookWedding::kViewingMode, r.ReadRest()); break;
    case 17: DieForLove(r); break;
    // The introducer and the bonus points.
    case 18: IntroducerResult(r); break;
    case 19: ExchangeResult(r); break;
    case 20: AskIntroducer(false); break;
    case 21: AskIntroducer(true); break;
    default: break;  // 0 and the others change nothing
  }
}
