// Requests 0x20-0x63: states, teams, fights, bank, auction, mail, escort
// agency, organisations and boards.
#include "core/TextUtils.h"
#include "net/RequestChecks.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr int32_t kStateSceneBusy = 5;  // the state the [24] helpers report
constexpr int32_t kUnrestrictedFightKind = 6;

void SendByteSettings(int opcode, std::span<const TByteSetting> list) {
  TRequestWriter w{opcode};
  for (const TByteSetting& s : list) w.UInt8(s.Id).UInt8(s.Value);
  w.Send();
}

}  // namespace

// --- 0x20-0x3C ----------------------------------------------------------------

void Tqo_MsgSender::SendNameCheck(int32_t slot, const std::string& name) {
  TRequestWriter{0x20}.UInt8(slot).Text(name).Send();
}

void Tqo_MsgSender::SendBankMoney(int32_t kind, int32_t amount) {
  TRequestWriter{0x21}.UInt8(kind).UInt32(amount).Seq().Chk().Send();
}

void Tqo_MsgSender::SendRemittance(int32_t kind, int32_t amount, const std::string& receiver) {
  TRequestWriter{0x21}.UInt8(kind).UInt32(amount).Seq().Chk().Text(receiver).Send();
}

void Tqo_MsgSender::SendStorageItem(int32_t direction, int32_t item, int32_t extra, int32_t key, int32_t count) {
  TRequestWriter{0x22}.UInt8(direction).UInt16(item).UInt16(extra).UInt8(key).UInt16(count).Seq().Chk().Send();
}

void Tqo_MsgSender::SendOpenBank() { TRequestWriter{0x23}.Send(); }

void Tqo_MsgSender::SendStates(std::span<const TByteSetting> list) { SendByteSettings(0x24, list); }
void Tqo_MsgSender::SendSceneState(int32_t value) { TRequestWriter{0x24, kStateSceneBusy}.UInt8(value).Send(); }
void Tqo_MsgSender::SendReady() { TRequestWriter{0x72}.Send(); }
void Tqo_MsgSender::SendStateClear(int32_t id) { TRequestWriter{0x24}.UInt8(id).Fixed({0x01}).Send(); }
void Tqo_MsgSender::SendStateSet(int32_t id) { TRequestWriter{0x24}.UInt8(id).Fixed({0x02}).Send(); }
void Tqo_MsgSender::SendStateValue(int32_t id, int32_t value) { TRequestWriter{0x24}.UInt8(id).UInt8(value).Send(); }
void Tqo_MsgSender::SendCorpseGrant(int32_t player) { TRequestWriter{0x25}.UInt32(player).Send(); }
void Tqo_MsgSender::SendTeamExpel(int32_t player) { TRequestWriter{0x28}.UInt32(player).Send(); }
void Tqo_MsgSender::SendChannelSettings(std::span<const TByteSetting> list) { SendByteSettings(0x2A, list); }
void Tqo_MsgSender::SendTeamRecruit(int32_t player) { TRequestWriter{0x2C}.UInt32(player).Send(); }

void Tqo_MsgSender::SendTeamRequest(int32_t answer, int32_t player) {
  TRequestWriter{0x2D}.UInt8(answer).UInt32(player).Send();
}

void Tqo_MsgSender::SendGroupPositions(std::span<const TMemberPlace> members) {
  TRequestWriter w{0x2E};
  PutMembers(w, members, 1);
  w.Send();
}

void Tqo_MsgSender::SendGroupSceneChange(int32_t map, int32_t direction, std::span<const TMemberPlace> members) {
  TRequestWriter w{0x2F};
  w.Seq().UInt16(map).UInt8(direction).Chk();
  PutMembers(w, members);
  w.Send();
}


void Tqo_MsgSender::SendFightRequest(int32_t opponent, int32_t setUp1, int32_t setUp2, int32_t setUp3,
                                     int32_t setUp4, int32_t setUp5, int32_t kind, int32_t enemy, int32_t battle,
                                     int32_t value1, int32_t value2, int32_t ownId) {
  if (IsReservedGmPlayerId(ownId) && kind != kUnrestrictedFightKind) return;
  if (value1 != 0) opponent = 0;
  TRequestWriter{0x30}
      .UInt32(opponent)
      .UInt8(setUp1)
      .UInt8(setUp2)
      .UInt8(setUp3)
      .UInt8(setUp4)
      .UInt8(setUp5)
      .UInt8(kind)
      .UInt32(enemy)
      .UInt32(battle)
      .UInt16(value1)
      .UInt16(value2)
      .Seq()
      .Chk()
      .Send();
}

void Tqo_MsgSender::SendDuelAnswer(int32_t answer, int32_t challenger) {
  TRequestWriter{0x31}.UInt8(answer).UInt32(challenger).Send();
}

bool Tqo_MsgSender::SendRebirthPracticeArts(uint16_t ultimate, uint16_t inner, uint16_t parry) {
  return TRequestWriter{0x31, 0x5B}.UInt16(ultimate).UInt16(inner).UInt16(parry).Send();
}

void Tqo_MsgSender::SendServiceRequest(int32_t kind) { TRequestWriter{0x31, 0xAA}.UInt8(kind).Send(); }
void Tqo_MsgSender::SendMailFee(int32_t kind) { TRequestWriter{0x31, 0xAA, 0x02}.UInt8(kind).Send(); }
void Tqo_MsgSender::SendUniquePointAdd(int32_t attribute) { TRequestWriter{0x31, 0x1E}.UInt8(attribute).Send(); }
void Tqo_MsgSender::SendSlotMachineChoice(int32_t choice) { TRequestWriter{0x31, 0x41}.UInt8(choice).Send(); }
void Tqo_MsgSender::SendSkillPointCaps() { TRequestWriter{0x31, 0x10}.Send(); }

bool Tqo_MsgSender::SendSkillPointAllocation(int32_t subCode, bool wordPoints,
                                             std::span<const TPointAllocation> entries) {
  if (entries.empty()) return false;
  TRequestWriter w{0x31};
  w.UInt8(subCode);
  for (const TPointAllocation& e : entries) {
    w.UInt16(e.SkillId);
    if (wordPoints) w.UInt16(e.Points);
    else w.UInt32(e.Points);
  }
  return w.Send();
}

void Tqo_MsgSender::SendGuardianFollow(int32_t index) { TRequestWriter{0x31, 0x8F}.UInt8(index).Send(); }

void Tqo_MsgSender::SendGuardianDismiss(int32_t index) { TRequestWriter{0x31, 0x90}.UInt8(index).Send(); }

void Tqo_MsgSender::SendGuardianPossession(int32_t index) { TRequestWriter{0x31, 0x91}.UInt8(index).Send(); }

void Tqo_MsgSender::SendGuardianPossessionEnd() { TRequestWriter{0x31, 0x92}.Send(); }

bool Tqo_MsgSender::SendGuardianPoints(int32_t index, std::span<const int32_t, 6> added) {
  TRequestWriter w{0x31, 0x93};
  w.UInt8(index);
  for (int32_t points : added) w.UInt8(points);
  return w.Send();
}

void Tqo_MsgSender::SendShopSell(std::span<const TSellEntry> list) {
  TRequestWriter w{0x32};
  for (const TSellEntry& e : list) w.UInt16(e.Item).UInt16(e.Extra).UInt8(e.Key).UInt32(e.Price);
  w.Send();
}

void Tqo_MsgSender::SendDeleteRole(const std::string& password, const std::string& secondPassword) {
  TRequestWriter{0x33, 0x01}.Str8(password).Text(secondPassword).Send();
}

void Tqo_MsgSender::SendAuctionOffer(int32_t slot, int32_t item, int32_t extra, int32_t key, int32_t count,
                                     int32_t price) {
  TRequestWriter{0x35}
      .UInt8(static_cast<int64_t>(slot) + 1)
      .UInt16(item)
      .UInt16(extra)
      .UInt8(key)
      .UInt8(count)
      .UInt32(price)
      .Chk()
      .Send();
}

void Tqo_MsgSender::SendAuctionBid(int32_t lot, int32_t price) {
  TRequestWriter{0x36}.UInt8(static_cast<int64_t>(lot) + 1).UInt32(price).Chk().Send();
}

void Tqo_MsgSender::SendMail(std::span<const std::string> receivers, const std::string& mail) {
  TRequestWriter w{0x37, 0xFF};
  w.UInt8(static_cast<int64_t>(receivers.size()));
  for (const std::string& r : receivers) w.Str8(r);
  w.Text(mail).Send();
}

void Tqo_MsgSender::SendPostOfficeDeliver(int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0x3C}.UInt16(item).UInt16(extra).UInt8(key).Seq().Chk().Send();
}

// --- 0x3D-0x56, 0x58, 0x63 ------------------------------------------------------

void Tqo_MsgSender::SendConsignItem(const std::string& receiver, int32_t item, int32_t extra, int32_t key,
                                    int32_t count) {
  TRequestWriter{0x3D}.Str8(receiver).UInt16(item).UInt16(extra).UInt8(key).UInt8(count).Send();
}

void Tqo_MsgSender::SendTakeConsignments(const std::string& list) { TRequestWriter{0x3F}.Chk().Text(list).Send(); }
void Tqo_MsgSender::SendEscortMode(int32_t mode) { TRequestWriter{0x40}.UInt8(mode).Send(); }

void Tqo_MsgSender::SendEscortDeliver(int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0x41}.UInt16(item).UInt16(extra).UInt8(key).Seq().Chk().Send();
}

namespace msg_sender_teams {

// [code] + one byte per mailbox row.
void SendMailRows(uint8_t code, std::span<const int32_t> rows) {
  TRequestWriter w{code};
  for (int32_t row : rows) w.UInt8(row);
  w.Send();
}

}  // namespace msg_sender_teams

void Tqo_MsgSender::SendDeleteMails(std::span<const int32_t> indices) { msg_sender_teams::SendMailRows(0x42, indices); }

void Tqo_MsgSender::SendReadMail(std::span<const int32_t> rows) { msg_sender_teams::SendMailRows(0x3A, rows); }

void Tqo_MsgSender::SendAcceptJob(int32_t kind, int32_t job) {
  TRequestWriter{0x43}.UInt8(kind).UInt32(job).Seq().Chk().Send();
}

void Tqo_MsgSender::SendOrgNominate(int32_t player) { TRequestWriter{0x44}.UInt32(player).Send(); }
void Tqo_MsgSender::SendOrgHandOver(int32_t player) { TRequestWriter{0x47}.UInt32(player).Send(); }

void Tqo_MsgSender::SendOrgSetRank(int32_t member, int32_t rank, const std::string& name) {
  TRequestWriter{0x48}.UInt32(member).UInt8(rank).Text(member == 0 ? name : std::string()).Send();
}

void Tqo_MsgSender::SendOrgTakeMoney(int32_t amount) { TRequestWriter{0x49, 0x01}.UInt32(amount).Send(); }
void Tqo_MsgSender::SendOrgDonate(int32_t amount) { TRequestWriter{0x49, 0x02}.UInt32(amount).Send(); }

void Tqo_MsgSender::SendOrgTitle(int32_t member, const std::string& title) {
  TRequestWriter{0x4D}.UInt32(member).Text(title).Send();
}

void Tqo_MsgSender::SendOrgRecruit(int32_t player) { TRequestWriter{0x4E}.UInt32(player).Send(); }

void Tqo_MsgSender::SendOrgJoinAnswer(int32_t answer, int32_t player) {
  TRequestWriter{0x4F}.UInt8(answer).UInt32(player).Send();
}

void Tqo_MsgSender::SendOrgRequest(int32_t type, const std::string& text, int32_t id) {
  switch (type) {
    case 4: TRequestWriter{0x4F, 0x04}.Text(text).Send(); break;
    case 5: TRequestWriter{0x4F, 0x05}.UInt32(id).Text(text).Send(); break;
    case 6: TRequestWriter{0x4F, 0x06}.UInt32(id).Send(); break;
    default: break;
  }
}

void Tqo_MsgSender::SendOrgExpel(int32_t member, const std::string& name) {
  TRequestWriter{0x50}.UInt32(member).Text(name).Send();
}

void Tqo_MsgSender::SendOrgRankRequest(int32_t kind) { TRequestWriter{0x51}.UInt8(kind).Send(); }

void Tqo_MsgSender::SendOrgRules(std::span<const std::string> rules) {
  TRequestWriter w{0x46};
  int32_t number = 0;
  for (const std::string& rule : rules) w.UInt8(++number).Str8(rule);
  w.Send();
}
void Tqo_MsgSender::SendOrgImpeach(int32_t kind) { TRequestWriter{0x52}.UInt8(kind).Send(); }
void Tqo_MsgSender::SendInnerPower(int32_t percent) { TRequestWriter{0x53}.UInt8(percent).Send(); }

void Tqo_MsgSender::SendBattleSwitchAnswer() { TRequestWriter{0x31, 0x09, 0x05}.Send(); }
void Tqo_MsgSender::SendBoardRequest(int32_t board) { TRequestWriter{0x56}.UInt8(board).Send(); }

void Tqo_MsgSender::SendSecondPassword(const std::string& password, const std::string& secondPassword) {
  TRequestWriter{0x58}.Str(RemoveBlanksLower(password)).Str(RemoveBlanksLower(secondPassword)).Send();
}

bool Tqo_MsgSender::SendPracticeSkill(int32_t skill, int32_t classByte, int32_t practiceItem) {
  return TRequestWriter{0x63}.UInt16(skill).UInt8(classByte).Seq().Chk().UInt16(practiceItem).Send();
}
