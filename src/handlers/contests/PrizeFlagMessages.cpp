#include "handlers/contests/PrizeFlagMessages.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/ServerClock.h"
#include "windows/services/ServiceWindows.h"
#include "world/FeatureListHooks.h"
#include "world/role/Tqo_Role.h"

namespace prize_flag_messages {

constexpr uint8_t kTrueMartial = 45, kSwitchSet = 46, kSwitch = 47, kKeyedValues = 48, kKeyedValue = 49,
                  kTakenNotice = 50, kSwitchesCleared = 51, kCollectionSet = 52, kCollectionBit = 53,
                  kClaimSet = 54, kClaimBit = 55, kClaimedNotice = 56, kStoredBytes = 57, kPrize = 58,
                  kUsedNotice = 59, kServerDate = 60;
constexpr uint8_t kLastTrueMartialSlot = 7;
constexpr uint8_t kKeyedValueSlots = 5;
constexpr size_t kDateBytes = 8;

// A whole load of `bytes` after the code: its data is what follows it; a
// message too short for the load ends the handling.
void Load(const TPayloadReader& r, size_t bytes, TPrizeFlagMessage& m) {
  if (!r.Has(1, bytes)) {
    m.OpensList = false;
    return;
  }
  m.Loaded = r.Bytes(1, bytes);
  m.Data = r.Rest(1 + bytes);
}

// A session set takes the loaded bytes when they fill it exactly.
template <size_t N>
void LoadSet(std::array<uint8_t, N>& set, const std::string& bytes) {
  if (bytes.size() == N) std::copy(bytes.begin(), bytes.end(), set.begin());
}

// Switch-set bit positions 1-32 cleared as SetBits16 numbers them. The
// routine writes two bytes at a time, so it works on a copy one byte
// longer than the five-byte set.
void ClearSwitchPositions(std::array<uint8_t, TGameSession::kSwitchBits / 8>& set) {
  std::array<uint8_t, TGameSession::kSwitchBits / 8 + 1> work{};
  std::copy(set.begin(), set.end(), work.begin());
  for (uint32_t n = 1; n <= 32; ++n) SetBits16(work.data(), 1, n, 0);
  std::copy(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(set.size()), set.begin());
}

void LoadSets(uint8_t code, const std::string& bytes) {
  TGameSession& s = *Session;
  switch (code) {
    case kSwitchSet: LoadSet(s.SwitchBits, bytes); break;
    case kCollectionSet: LoadSet(s.CardFlagBits, bytes); break;
    case kClaimSet: LoadSet(s.RewardFlagBits, bytes); break;
    case kStoredBytes: LoadSet(s.PrizeCodeBytes, bytes); break;
    case kKeyedValues:
      for (size_t i = 0; i < s.KeyedValues.size() && 3 * i + 2 < bytes.size(); ++i)
        s.KeyedValues[i] = {static_cast<uint8_t>(bytes[3 * i]),
                            static_cast<uint16_t>(static_cast<uint8_t>(bytes[3 * i + 1]) |
                                                  static_cast<uint8_t>(bytes[3 * i + 2]) << 8)};
      break;
    default: break;
  }
}

}  // namespace prize_flag_messages

TPrizeFlagMessage DecodePrizeFlagMessage(const std::string& body) {
  using namespace prize_flag_messages;
  TPrizeFlagMessage m;
  const TPayloadReader r(body);
  if (r.Size() == 0) return m;
  m.Code = r.Byte(0);
  switch (m.Code) {
    case kTrueMartial:
      m.Slot = r.Byte(1);
      m.Value = r.Word(2);
      m.Data = r.Rest(2);
      m.OpensList = m.Slot >= kLastTrueMartialSlot;
      break;
    case kSwitchSet: Load(r, 5, m); break;
    case kKeyedValues: Load(r, 15, m); break;
    case kCollectionSet: Load(r, 800, m); break;
    case kClaimSet: Load(r, 50, m); break;
    case kStoredBytes: Load(r, 7, m); break;
    case kSwitch:
      m.Number = r.Word(1);
      m.On = r.Byte(3);  // left at the front
      m.Data = r.Rest(3);
      break;
    case kCollectionBit:
    case kClaimBit:
      m.Number = r.Word(1);
      m.Data = r.Rest(3);
      break;
    case kKeyedValue:
      m.Index = r.Byte(1);
      m.Key = r.Byte(2);
      m.Value = r.Word(3);  // left at the front
      m.Data = r.Rest(3);
      m.OpensList = m.Index >= 1 && m.Index <= kKeyedValueSlots;
      break;
    case kTakenNotice:
    case kClaimedNotice:
    case kUsedNotice:
      m.Result = r.Byte(1);
      m.Data = r.Rest(1);
      break;
    case kSwitchesCleared: m.Data = r.Rest(1); break;
    case kPrize:
      m.Value = r.Word(1);
      m.Data = r.Rest(1);
      break;
    case kServerDate: {
      const std::string bytes = r.Bytes(1, kDateBytes);
      std::memcpy(&m.Date, bytes.data(), kDateBytes);
      if (!IsCalendarDate(m.Date)) throw TProtocolError("opcode 169/151: a server date outside the calendar");
      m.Data = r.Rest(1);
      break;
    }
    default:
      m.Data = body;  // the code byte stays the data's first byte
      break;
  }
  return m;
}

void OnPrizeAndFlags(const std::string& body) {
  using namespace prize_flag_messages;
  const TPrizeFlagMessage m = DecodePrizeFlagMessage(body);
  switch (m.Code) {
    case kTrueMartial:
      if (Role && m.Slot >= 1 && m.Slot <= kLastTrueMartialSlot)
        Role->TrueMartialValues[m.Slot] = static_cast<uint16_t>(m.Value);
      break;
    case kSwitchSet:
    case kKeyedValues:
    case kCollectionSet:
    case kClaimSet:
    case kStoredBytes:
      if (m.OpensList && Session) LoadSets(m.Code, m.Loaded);
      break;
    case kSwitch:
      if (Session) Session->SetSwitchBit(m.Number, m.On != 0);
      break;
    case kCollectionBit:
      if (Session) Session->SetFlagBit(m.Number, true);
      break;
    case kClaimBit:
      if (Session) Session->SetClaimBit(m.Number, true);
      break;
    case kKeyedValue:
      if (m.OpensList && Session) Session->KeyedValues[m.Index - 1u] = {m.Key, m.Value};
      break;
    case kSwitchesCleared:
      if (Session) ClearSwitchPositions(Session->SwitchBits);
      break;
    case kTakenNotice:
      if (m.Result == 1) Notice("你已经拿过了!!");
      break;
    case kClaimedNotice:
      if (m.Result == 0) Notice("领取成功");
      break;
    case kUsedNotice:
      if (m.Result == 0) Notice("使用成功");
      break;
    case kPrize:
      if (Dru_Laba) Dru_Laba->SetPrizeItem(m.Value);
      break;
    case kServerDate:
      ServerDateTime = m.Date;
      ServerDateTimeMark = GameClockMs();
      break;
    default:
      break;
  }
  if (m.OpensList) FeatureListHooks.Fill(0, m.Code, m.Data);
}
