// Requests 0x88-0x96: organisation diplomacy, marriage, jail rescue,
// reincarnation, fireworks, rapport, face change, headquarters and the
// multi-purpose families 0x93 and 0x94, game-master watching, the
// self-made martial arts, the headquarters necklace upgrade and the holy
// beast's line [9B 1F].
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr size_t kMsgSenderSocialMaxListedIds = 255;

// The variant byte that ends [8D], by the attribute window's kind; kind 1
// sends none and unlisted kinds are sent as themselves.
int32_t ReincarnationVariant(int32_t kind) {
  switch (kind) {
    case 2: return 0x01;
    case 5: return 0x02;
    case 6: return 0x05;
    case 7: return 0x06;
    case 8: return 0x07;
    case 9: return 0x08;
    case 10: return 0x09;
    case 11: return 0x0A;
    case 12: return 0x0B;
    default: return kind;
  }
}

}  // namespace

void Tqo_MsgSender::SendOrgDiplomacy(int32_t kind, const std::string& name) {
  TRequestWriter{0x88}.UInt8(kind).Text(name).Send();
}

void Tqo_MsgSender::SendOrgDiplomacyAnswer(int32_t kind, int32_t answer, const std::string& name) {
  TRequestWriter{0x89}.UInt8(kind).UInt8(answer).Text(name).Send();
}

// --- 0x8A marriage ------------------------------------------------------------

void Tqo_MsgSender::SendMarriageChoose(int32_t player) { TRequestWriter{0x8A, 0x06}.UInt32(player).Send(); }

void Tqo_MsgSender::SendItemUse8A(int32_t item, int32_t count, int32_t kindByte) {
  TRequestWriter{0x8A, 0x0A}.UInt16(item).UInt16(count).UInt8(kindByte).Send();
}

void Tqo_MsgSender::SendDivorce(int32_t spouse) { TRequestWriter{0x8A, 0x0B}.UInt32(spouse).Send(); }

void Tqo_MsgSender::SendDivorceAnswer(int32_t player, int32_t answer) {
  TRequestWriter{0x8A, 0x0C}.UInt32(player).UInt8(answer).Send();
}

void Tqo_MsgSender::SendMarriageTarget0E(int32_t player) { TRequestWriter{0x8A, 0x0E}.UInt32(player).Send(); }

void Tqo_MsgSender::SendMarriageAnswer(int32_t proposer, int32_t answer) {
  TRequestWriter{0x8A, 0x07}.Int32(proposer).UInt8(answer).Send();
}

void Tqo_MsgSender::SendWeddingBooking(int64_t dateCode) { TRequestWriter{0x8A, 0x02}.UInt32(dateCode).Send(); }

void Tqo_MsgSender::SendFamily8A(int32_t sub, const std::string& text) {
  TRequestWriter{0x8A}.UInt8(sub).Text(text).Send();
}

// --- 0x8B-0x91 ------------------------------------------------------------------

void Tqo_MsgSender::SendJailListRequest(int32_t jail) { TRequestWriter{0x8B, 0x01}.UInt16(jail).Send(); }

void Tqo_MsgSender::SendJailRescueChoice(int32_t jail, int32_t prisoner) {
  TRequestWriter{0x8B, 0x02}.UInt16(jail).UInt32(prisoner).Send();
}

void Tqo_MsgSender::SendArrestEnemy(int32_t player) { TRequestWriter{0x8B, 0x03}.UInt32(player).Send(); }

void Tqo_MsgSender::SendReincarnation(std::span<const int32_t, 7> values, int32_t kind) {
  TRequestWriter w{0x8D};
  for (int32_t value : values) w.UInt8(value);
  if (kind != 1) w.UInt8(ReincarnationVariant(kind));
  w.Send();
}

void Tqo_MsgSender::SendFirework(int32_t kind, int32_t item, int32_t count, int32_t kindByte, int32_t x, int32_t y,
                                 int32_t random, int32_t effect, std::span<const int32_t> ids,
                                 const std::string& text) {
  TRequestWriter w{0x8E};
  w.UInt8(kind).UInt16(item).UInt16(count).UInt8(kindByte).UInt32(x).UInt32(y).UInt8(random).UInt8(effect).Chk();
  if (ids.size() > kMsgSenderSocialMaxListedIds) w.Refuse("more than 255 characters in reach");
  w.UInt8(static_cast<int64_t>(ids.size()));
  for (int32_t id : ids) w.UInt32(id);
  w.Text(text).Send();
}

void Tqo_MsgSender::SendBegNpc(int32_t npc) { TRequestWriter{0x8F}.UInt32(npc).Send(); }
void Tqo_MsgSender::SendRapportInvite(int32_t player) { TRequestWriter{0x90, 0x01}.UInt32(player).Send(); }

void Tqo_MsgSender::SendRapportAnswer(int32_t player, int32_t answer) {
  TRequestWriter{0x90, 0x02}.UInt32(player).UInt8(answer).Send();
}

void Tqo_MsgSender::SendRapportCommand(int32_t sub) { TRequestWriter{0x90}.UInt8(sub).Send(); }

void Tqo_MsgSender::SendFaceOff(int32_t second, int32_t first, int32_t kind) {
  TRequestWriter w{0x91};
  w.UInt8(second).UInt8(first).Seq().Chk();
  if (kind >= 1 && kind <= 3) w.UInt8(kind);
  w.Send();
}

// --- 0x92-0x96 ------------------------------------------------------------------

void Tqo_MsgSender::SendBid(int32_t type, int32_t value, int64_t price) {
  if (type == 1) TRequestWriter{0x92, 0x01}.UInt8(value).Send();
  else if (type == 2) TRequestWriter{0x92, 0x02}.UInt8(value).Int64(price).Send();
}

void Tqo_MsgSender::SendItemOperation(int32_t type, int32_t value, const std::string& text) {
  TRequestWriter w{0x93};
  switch (type) {
    case 1: w.Fixed({0x01}); break;
    case 2: w.Fixed({0x02}).Text(text); break;
    case 3: w.Fixed({0x03}).UInt16(value).Seq().Chk(); break;
    case 4: w.Fixed({0x04}).UInt16(value); break;
    case 5: w.Fixed({0x05}).UInt16(value).Text(text); break;
    case 6: w.Fixed({0x06}).UInt16(value); break;
    case 7: w.Fixed({0x07}).UInt16(value); break;
    case 9:
    case 10: w.UInt8(type).UInt8(value); break;
    case 14: w.Fixed({0x0E}).Text(text); break;
    case 15: w.Fixed({0x0F}).Text(text); break;
    default: break;  // the byte 93 alone
  }
  w.Send();
}

void Tqo_MsgSender::SendFamily94(int32_t type, int32_t id, const std::string& text, int32_t value) {
  TRequestWriter w{0x94};
  switch (type) {
    case 1:
    case 3: w.UInt8(type).UInt32(id); break;
    case 2: w.UInt8(type).UInt32(id).UInt8(value); break;
    case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 13: case 19: case 20: case 21: case 22:
      w.UInt8(type);
      break;
    case 10:
    case 15: w.UInt8(type).UInt8(value); break;
    case 12:
    case 23: w.UInt8(type).UInt32(id); break;
    case 14:
    case 17:
    case 18: w.UInt8(type).Text(text); break;
    case 16: w.UInt8(type).UInt8(value).Text(text); break;
    default: w.Refuse("unknown type of the 94 family"); break;
  }
  w.Send();
}

bool Tqo_MsgSender::SendGmHqScene(int32_t scene, int32_t seconds) {
  return TRequestWriter{0x95}.UInt8(scene % 10).UInt16(seconds).Send();
}

void Tqo_MsgSender::SendGmWatch(int32_t sub, int32_t value) {
  if (sub < 0 || sub > 3) return;
  TRequestWriter w{0x96};
  w.UInt8(sub);
  if (sub == 2) w.UInt32(value);
  else if (sub == 3) w.UInt16(value);
  w.Send();
}

void Tqo_MsgSender::SendNecklaceUpgrade(int32_t necklace, int32_t necklaceValue, int32_t necklaceKey, int32_t stone,
                                        int32_t stoneValue, int32_t stoneKey) {
  TRequestWriter{0x96, 0xC8}
      .UInt16(necklace)
      .UInt16(necklaceValue)
      .UInt8(necklaceKey)
      .UInt16(stone)
      .UInt16(stoneValue)
      .UInt8(stoneKey)
      .Send();
}

void Tqo_MsgSender::SendHolyBeastLine(int32_t line) { TRequestWriter{0x9B, 0x1F}.UInt8(line).Send(); }

void Tqo_MsgSender::SendComboSkillRequest(int32_t sub, const std::string& payload) {
  TRequestWriter{0x96}.UInt8(sub).Text(payload).Send();
}

void Tqo_MsgSender::SendComboInvite(int32_t partnerId, int32_t kind) {
  TRequestWriter{0x96, 0x05}.Int32(partnerId).UInt8(kind).Send();
}

void Tqo_MsgSender::SendComboInviteAnswer(int32_t inviterId, int32_t answer) {
  TRequestWriter{0x96, 0x06}.Int32(inviterId).UInt8(answer).Send();
}

void Tqo_MsgSender::SendArtReferenceChoice(int32_t otherId, int32_t referenceId, const std::string& name) {
  TRequestWriter{0x96, 0x07}.Int32(otherId).UInt16(referenceId).Text(name).Send();
}

void Tqo_MsgSender::SendSkillCreationCancel() { TRequestWriter{0x96, 0x0A}.Send(); }

void Tqo_MsgSender::SendSelfChallengeAccepted(int32_t kind) { TRequestWriter{0x96, 0x0D}.UInt8(kind).Send(); }
