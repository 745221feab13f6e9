// The message sender's state, its helpers, the login and the family senders.
#include <limits>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "platform/SystemInfo.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

Tqo_MsgSender* MsgSender = nullptr;

namespace {
constexpr size_t kPadLength = 8;
constexpr int32_t kSequenceSteps = 5;  // a number rises by 1..5
constexpr size_t kMaxMembers = 6;
}  // namespace

std::optional<std::string> PadText8(const std::string& text) {
  if (text.size() > kPadLength) return std::nullopt;
  return text + std::string(kPadLength - text.size(), ' ');
}

Tqo_MsgSender::Tqo_MsgSender() : MarkerTime(static_cast<uint32_t>(GameTickMs())) {}

std::optional<int32_t> Tqo_MsgSender::NextSequenceNumber() {
  if (Commute && Commute->UseAlternate) {
    SequenceCounter = 1;
    return 1;
  }
  int32_t step = 1 + ProgramRandom(kSequenceSteps);
  if (SequenceCounter > std::numeric_limits<int32_t>::max() - step) {
    WriteErrorLog("request sequence number overflow");
    return std::nullopt;
  }
  SequenceCounter += step;
  return SequenceCounter;
}

void Tqo_MsgSender::ResetWalkTarget() {
  LastWalkX = -1;
  LastWalkY = -1;
}

void Tqo_MsgSender::ClearForReconnect() {
  SequenceCounter = 0;
  ServerValue = 0;
  WalkOwnX = 0;
  WalkOwnY = 0;
}

std::string Tqo_MsgSender::Word2Str(uint16_t value) { return Int16ToBytes(value); }
std::string Tqo_MsgSender::DWord2Str(uint32_t value) { return Int32ToBytes(value); }

bool Tqo_MsgSender::FitsWalkPoint(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return TRequestWriter::FitsUInt16(fromX) && TRequestWriter::FitsUInt16(fromY) && TRequestWriter::FitsUInt16(toX) &&
         TRequestWriter::FitsUInt16(toY);
}

bool Tqo_MsgSender::IsPointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

void Tqo_MsgSender::SendOpcodeText(int32_t code, const std::string& data) {
  TRequestWriter().UInt8(code).Text(data).Send();
}

void Tqo_MsgSender::SendRaw(const std::string& message) { TRequestWriter().Text(message).Send(); }

void Tqo_MsgSender::SendLogin(const std::string& account, const std::string& password,
                              const std::string& launcherAccount) {
  std::string version = RemoveBlanksLower(platform::ExecutableVersionText());
  TRequestWriter{0x01, 0x00}
      .Str(RemoveBlanksLower(NormalizeAccountText(account, launcherAccount)))
      .Str(RemoveBlanksLower(password))
      .Str(version)
      .Send();
}

void Tqo_MsgSender::PutMembers(TRequestWriter& w, std::span<const TMemberPlace> members, size_t least) {
  if (members.size() < least || members.size() > kMaxMembers) w.Refuse("group member count out of range");
  for (const TMemberPlace& m : members) w.UInt32(m.Id).UInt16(m.X).UInt16(m.Y);
}

// --- Family senders -----------------------------------------------------------

void Tqo_MsgSender::SendFamilyInRange(int opcode, int32_t sub, const std::string& payload, int first, int last) {
  if (sub < first || sub > last) return;
  TRequestWriter{opcode}.UInt8(sub).Text(payload).Send();
}

void Tqo_MsgSender::SendNpcNumber(int32_t npc) { TRequestWriter{0x9A}.UInt32(npc).Send(); }

void Tqo_MsgSender::SendFamily9B(int32_t sub, const std::string& text) { SendFamilyInRange(0x9B, sub, text, 0, 255); }

bool Tqo_MsgSender::SendFamily9C(int32_t sub, const std::string& payload) {
  if (sub < 1 || sub > 70) return false;
  return TRequestWriter{0x9C}.UInt8(sub).Text(payload).Send();
}

void Tqo_MsgSender::SendFamilyA1(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA1, sub, payload, 1, 40); }
void Tqo_MsgSender::SendFamilyA3(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA3, sub, payload, 1, 20); }
void Tqo_MsgSender::SendFamilyA4(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA4, sub, payload, 0, 255); }
void Tqo_MsgSender::SendFamilyA5(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA5, sub, payload, 0, 255); }
void Tqo_MsgSender::SendFamilyA6(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA6, sub, payload, 0, 255); }
void Tqo_MsgSender::SendFamilyA0(int32_t sub, const std::string& payload) { SendFamilyInRange(0xA0, sub, payload, 1, 50); }
void Tqo_MsgSender::SendFamily9E(int32_t sub, const std::string& payload) { SendFamilyInRange(0x9E, sub, payload, 0, 255); }
void Tqo_MsgSender::SendSectMergeApply() { SendFamily9E(0x3D, std::string()); }
