// The request families 0x97 (mercenaries, Q-pets, the little devil; and
// the pet's or mercenary's fighting mode [9B 3F]), 0x98
// (table games, mini-games and item actions) and 0x99 (mentorship, strong
// box, storage and remembered places).
#include "net/RequestChecks.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

// Sub-opcodes the 98 family sender refuses, and those it sends without
// their payload.
bool Family98Refused(int32_t sub) {
  return sub < 2 || sub == 7 || sub == 13 || (sub >= 30 && sub <= 89) || (sub >= 164 && sub <= 170) || sub == 176 ||
         sub >= 194;
}
bool Family98Bare(int32_t sub) { return sub >= 4 && sub <= 6; }

// Least version: GoRequest serves only the Go and five-in-a-row sends, whose boards take no input yet
// A Go or five-in-a-row request: [98] + its sub-opcode + one byte per field.
TRequestWriter GoRequest(int sub, std::initializer_list<int32_t> fields) {
  TRequestWriter w{0x98, sub};
  for (int32_t f : fields) w.UInt8(f);
  return w;
}

}  // namespace

// --- 0x97 -----------------------------------------------------------------------

void Tqo_MsgSender::SendCompanionFightMode(int32_t reinforcement, int32_t activity) {
  TRequestWriter{0x9B, 0x3F}.UInt8(reinforcement).UInt8(activity).Send();
}

void Tqo_MsgSender::SendMercenaryHire(int32_t kind, const std::string& name) {
  if (kind < 1 || kind > 10) return;  // the kind was not found in the hire list
  TRequestWriter{0x97, 0x01}.UInt8(kind).Text(name).Send();
}

void Tqo_MsgSender::SendMercenaryClaim(int32_t entry) { TRequestWriter{0x97, 0x04}.UInt8(entry).Send(); }
void Tqo_MsgSender::SendMercenaryDismiss(int32_t slot) { TRequestWriter{0x97, 0x05}.UInt8(slot).Send(); }
void Tqo_MsgSender::SendListEntryChoice(int32_t entry) { TRequestWriter{0x97, 0x06}.UInt8(entry).Send(); }

void Tqo_MsgSender::SendPetStoreBuy(int32_t kind, int32_t code) {
  if (kind == 1) TRequestWriter{0x97, 0x07, 0x01}.UInt8(code).Send();
  else if (kind == 2) TRequestWriter{0x97, 0x07, 0x02}.Send();
}

void Tqo_MsgSender::SendQPetBoardingTake(int32_t slot) { TRequestWriter{0x97, 0x0B}.UInt8(slot).Send(); }
void Tqo_MsgSender::SendQPetAbandon(int32_t slot) { TRequestWriter{0x97, 0x0C}.UInt8(slot).Send(); }
void Tqo_MsgSender::SendQPetUseItem(int32_t item) { TRequestWriter{0x97, 0x0D}.UInt16(item).Send(); }
void Tqo_MsgSender::SendQPetUseItem0F(int32_t item) { TRequestWriter{0x97, 0x0F}.UInt16(item).Send(); }
void Tqo_MsgSender::SendQPetTradeInvite(int32_t player) { TRequestWriter{0x97, 0x15}.UInt32(player).Send(); }
void Tqo_MsgSender::SendQPetTradeButton(int32_t button) { TRequestWriter{0x97, 0x16}.UInt8(button).Send(); }

void Tqo_MsgSender::SendQPetTradeItems(int32_t action, const std::string& entries) {
  TRequestWriter{0x97, 0x17}.UInt8(action).Text(entries).Send();
}

void Tqo_MsgSender::SendQPetTradeMoney(int32_t amount) { TRequestWriter{0x97, 0x18}.UInt32(amount).Send(); }

void Tqo_MsgSender::SendPetBank(int32_t kind, const std::string& entries, int32_t amount) {
  switch (kind) {
    case kPetBankPut:
    case kPetBankTake: TRequestWriter{0x97, kind}.Text(entries).Send(); break;
    case kPetMoneyGive:
    case kPetMoneyTake: TRequestWriter{0x97, kind}.UInt32(amount).Send(); break;
    default: break;
  }
}

bool Tqo_MsgSender::SendPetErrand(int32_t kind, int32_t player, const std::string& entries) {
  if (kind < 1 || kind > 6) return false;
  TRequestWriter w{0x97, 0x1E};
  w.UInt8(kind);
  if (kind >= 5) w.UInt32(player);
  if (kind <= 5) w.Text(entries);
  w.Send();
  return w.Ok();
}

void Tqo_MsgSender::SendDevilText(int32_t sub, const std::string& name) {
  TRequestWriter{0x97}.UInt8(sub).Text(name).Send();
}

void Tqo_MsgSender::SendDevilPetCommand(int32_t sub) { TRequestWriter{0x97}.UInt8(sub).Send(); }

void Tqo_MsgSender::SendDevilItem(int32_t sub, int32_t item, int32_t kind, int32_t count) {
  TRequestWriter{0x97}.UInt8(sub).UInt16(item).UInt16(count).UInt8(kind).Send();
}

void Tqo_MsgSender::SendFamily97(int32_t sub, const std::string& text, int32_t first, int32_t second) {
  if (sub == 0x2C || sub == 0x2E) TRequestWriter{0x97, sub}.Send();
  else if (sub == 0x2D) TRequestWriter{0x97, 0x2D}.Text(text).UInt8(first).UInt8(second).Send();
}

// --- 0x98 -----------------------------------------------------------------------

void Tqo_MsgSender::SendFamily98(int32_t sub, const std::string& payload) {
  if (Family98Refused(sub)) return;
  TRequestWriter w{0x98, sub};
  if (!Family98Bare(sub)) w.Text(payload);
  w.Send();
}

void Tqo_MsgSender::SendSkyLantern(int32_t player, int32_t kind, const std::string& subject) {
  TRequestWriter w{0x98, 0x01};
  w.UInt32(player).UInt16(kind);
  std::optional<std::string> padded = PadText8(subject);
  if (!padded) w.Refuse("lantern subject longer than 8 bytes");
  else w.Text(*padded);
  w.Send();
}

void Tqo_MsgSender::SendSelfCastration(const std::string& password, const std::string& code) {
  TRequestWriter{0x98, 0x0D}.Str8(password).Str8(code).Send();
}

void Tqo_MsgSender::SendFamily98Value(int32_t sub, int32_t value, const std::string& text) {
  if (sub == 0x29) TRequestWriter{0x98, 0x29, 0x03}.UInt8(value).Send();
  else if (sub >= 0x2B && sub <= 0x35) TRequestWriter{0x98, sub, 0x03}.UInt8(value).Text(text).Send();
}

void Tqo_MsgSender::SendCatchManResult(int32_t count) {
  TRequestWriter w{0x98, 0xA3};
  if (!TRequestWriter::FitsUInt16(count)) {
    w.Refuse("caught count out of range").Send();
    return;
  }
  uint8_t check = RequestCheck(w.Bytes());
  w.Fixed({check}).UInt16(MaskCatchCount(static_cast<uint16_t>(count), check)).Send();
}

void Tqo_MsgSender::SendGoStone(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second) {
  GoRequest(0x50, {table, seat, stone, first, second}).Send();
}

void Tqo_MsgSender::SendGoPass(int32_t table, int32_t seat) { GoRequest(0x51, {table, seat}).Send(); }

void Tqo_MsgSender::SendGoTimeOut(int32_t table, int32_t seat) {
  GoRequest(0x52, {table, seat}).Fixed({0x04, 0x00}).Send();
}

void Tqo_MsgSender::SendGoAnswer(int32_t table, int32_t answer) { GoRequest(0x53, {table, answer}).Send(); }

void Tqo_MsgSender::SendGoBangAnswer(int32_t table, int32_t answer) {
  GoRequest(0x70, {table, answer}).Send();
}

void Tqo_MsgSender::SendGoBangTimeOut(int32_t table, int32_t seat) {
  GoRequest(0x6F, {table, seat}).Fixed({0x03, 0x00}).Send();
}

void Tqo_MsgSender::SendGoBangStone(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second) {
  GoRequest(0x6E, {table, seat, stone, first, second}).Send();
}

void Tqo_MsgSender::SendGoBangFive(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second,
                                   int32_t line) {
  GoRequest(0x71, {table, seat, stone, first, second, line}).Send();
}

// --- 0x99 -----------------------------------------------------------------------

void Tqo_MsgSender::SendMentorLookup(int32_t player) { TRequestWriter{0x99, 0x06}.UInt32(player).Send(); }
void Tqo_MsgSender::SendApprenticeRequest(int32_t player) { TRequestWriter{0x99, 0x07}.UInt32(player).Send(); }
void Tqo_MsgSender::SendTakeApprentice(int32_t player) { TRequestWriter{0x99, 0x08}.UInt32(player).Send(); }
void Tqo_MsgSender::SendExpelApprentice(int32_t apprentice) { TRequestWriter{0x99, 0x09}.UInt32(apprentice).Send(); }

void Tqo_MsgSender::SendLearnFromMaster(int32_t teacher, int32_t skill, int32_t count) {
  TRequestWriter{0x99, 0x12}.UInt32(teacher).UInt16(skill).UInt16(count).Seq().Chk().Send();
}

void Tqo_MsgSender::SendLeaveMentor(const std::string& password, const std::string& code) {
  TRequestWriter{0x99, 0x13}.Str8(password).Str8(code).Send();
}

bool Tqo_MsgSender::SendFamily99Value(int32_t sub, int32_t value, int32_t place, int32_t usedItemQuality) {
  TRequestWriter w{0x99};
  w.UInt8(sub);
  if (place == 0) {
    switch (sub) {
      case 0x1E: w.UInt8(value).UInt8(usedItemQuality); break;
      case 0x1F:
      case 0x20:
      case 0x21: w.Fixed({0x00}); break;
      case 0x22: w.UInt8(value); break;
      default: break;
    }
    return w.Send();
  }
  if (sub == 0x21) return w.UInt8(place).Send();
  if (sub == 0x22) return w.Fixed({0x00}).UInt8(place).Send();
  return false;
}

void Tqo_MsgSender::SendCartAlight(uint16_t cartId, uint8_t station, uint8_t seat) {
  TRequestWriter{0x99, 0x02}.UInt16(cartId).UInt8(station).UInt8(seat).Send();
}

void Tqo_MsgSender::SendCartAlightWithTeam(uint16_t cartId, uint8_t station, int32_t ownId, uint8_t seat,
                                           const std::vector<std::pair<int32_t, uint8_t>>& members) {
  TRequestWriter w{0x99, 0x04};
  w.UInt16(cartId).UInt8(station).Int32(ownId).UInt8(seat);
  for (const auto& [id, memberSeat] : members) w.Int32(id).UInt8(memberSeat);
  w.Send();
}

namespace msg_sender_companions {

TRequestWriter& CartBoardingHead(TRequestWriter& w, uint16_t cartId, uint8_t station, uint16_t item, uint16_t value,
                                 uint8_t key, uint8_t passDestination) {
  w.UInt16(cartId).UInt8(station).UInt16(item).UInt16(value).UInt8(key);
  if (passDestination != 0) w.UInt8(passDestination);
  return w;
}

}  // namespace msg_sender_companions

void Tqo_MsgSender::SendCartBoard(uint16_t cartId, uint8_t station, uint16_t item, uint16_t value, uint8_t key,
                                  uint8_t passDestination) {
  TRequestWriter w{0x99, 0x01};
  msg_sender_companions::CartBoardingHead(w, cartId, station, item, value, key, passDestination).Send();
}

void Tqo_MsgSender::SendCartBoardWithTeam(uint16_t cartId, uint8_t station, uint16_t item, uint16_t value,
                                          uint8_t key, uint8_t passDestination, int32_t ownId,
                                          const std::vector<int32_t>& members) {
  TRequestWriter w{0x99, 0x03};
  msg_sender_companions::CartBoardingHead(w, cartId, station, item, value, key, passDestination).Int32(ownId);
  for (int32_t id : members) w.Int32(id);
  w.Send();
}

void Tqo_MsgSender::SendStrongBoxRent(const std::string& code) { TRequestWriter{0x99, 0x24}.Str8(code).Send(); }


void Tqo_MsgSender::SendStrongBoxCancel(const std::string& code) { TRequestWriter{0x99, 0x2C}.Str8(code).Send(); }
void Tqo_MsgSender::SendStrongBoxQuery(uint16_t item, uint16_t extra, uint8_t key) {
  TRequestWriter{0x99, 0x27}.UInt16(item).UInt16(extra).UInt8(key).Send();
}
