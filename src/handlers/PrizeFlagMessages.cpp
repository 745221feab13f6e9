#include "handlers/PrizeFlagMessages.h"

#include <cstring>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "shell/ServerClock.h"
#include "windows/ServiceWindows.h"
#include "world/FeatureListHooks.h"
#include "world/Tqo_Role.h"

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
  m.Data = r.Rest(1 + bytes);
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
      r.Word(1);
      r.Byte(3);  // on or off
      m.Data = r.Rest(3);
      break;
    case kCollectionBit:
    case kClaimBit:
      r.Word(1);
      m.Data = r.Rest(3);
      break;
    case kKeyedValue: {
      const uint8_t index = r.Byte(1);
      r.Byte(2);  // the key
      r.Word(3);  // the value, left at the front
      m.Data = r.Rest(3);
      m.OpensList = index >= 1 && index <= kKeyedValueSlots;
      break;
    }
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
