// The notice message (93) on arbitrary and on shaped bodies: every code
// and second byte, with random bytes or with the fields of the code's row
// drawn from the input (counts beyond the body, strings cut or with any
// length, more than five parameters, board ranks outside 1-5, ids of the
// world's items, effects and players or any value), the message then cut
// anywhere. A malformed message may raise the protocol error; nothing may
// be read or written out of bounds, and after every step:
// - the timed-effect store uses at most its 50 slots, and no id is held
//   twice among them;
// - the daily-login window exists only once the role's shown flag is set.
// A broken rule traps.
//
// The world (items, effects, the player directory with the inviter, the
// standard dialogs and the scene) is made once; each input gets a new
// effect store, reward bag and chat log and the role's flags cleared.
//
// Input, from the front (fields read 0 past the end), steps until the end:
//   a code byte (modulo 13) and a second byte (modulo 6, not sent for
//   codes without one), then a mode byte: bit 0 random bytes (their count
//   the next byte), else the row's fields; bits 1-7 (when not 0) the
//   number of bytes cut from the message's end, modulo its size + 1.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/NoticeMessages.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/rewards/TDay_Login.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace notice_messages_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr std::array<int32_t, 6> kIds = {1001, 1077, 7, 8, 10002, kOwnId};  // items, effects, players

void MakeWorld() {
  MakeFuzzWorld("notice_messages");
  platform::SetClock(&FuzzClock());
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), testkit::ItemFileHeader() +
                                                            testkit::ItemFileRecord(1001, "木剑") +
                                                            testkit::ItemFileRecord(1077, "止血草"));
  LoadItemTable(0);
  BuildItemIdIndex();
  platform::WriteFileAtomic(DataPath("dat\\Effect.dat"),
                            testkit::EffectFile({{7, 1, "疾风", "CheckPlayTime:2", "", "", "", "身轻如燕"},
                                                 {8, 1, "", "", "", "", "", ""}}));
  CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
  Check(EffectTBManager->Load(DataPath("dat\\Effect.dat")));
  MakeFuzzDialogWorld(kOwnId);
  // The scene's world made the directory with the own record; the inviter
  // joins it.
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(10002)), "邀请人");
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateFuzzGlobal(StageLifetime(), EffectManager, "EffectManager");
  CreateGlobal(StageLifetime(), BackHandle, "BackHandle");
  Role->DailyGiftShown = 0;
  Role->DailyGiftWord = 0;
  Role->StateFlags = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Le(uint64_t v, size_t width) {
  std::string s(width, '\0');
  for (size_t i = 0; i < width; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// A 32-bit value: one of the world's ids, or any value.
std::string Id(TFuzzInput& in) {
  const uint8_t pick = in.U8();
  return Le(pick < 128 ? static_cast<uint32_t>(kIds[pick % kIds.size()]) : static_cast<uint32_t>(in.I32()), 4);
}

// A string: a 16-bit length from the input (low values common) and up to
// that many bytes, so the length may run past the body.
std::string Text(TFuzzInput& in) {
  const uint8_t b = in.U8();
  const uint16_t length = b < 200 ? b % 24 : in.U16();
  return Le(length, 2) + FuzzBytes(in, length < 24 ? length : in.U8());
}

// A count byte as sent, and the number of entries actually written.
uint8_t Count(TFuzzInput& in, std::string& m, uint8_t most) {
  const uint8_t sent = in.U8();
  m += static_cast<char>(sent);
  return sent < most ? sent : static_cast<uint8_t>(in.U8() % most);
}

void Parameters(TFuzzInput& in, std::string& m) {
  for (uint8_t n = Count(in, m, 9); n > 0; --n) m += Id(in) + Text(in);
}

std::string Fields(TFuzzInput& in, uint8_t code, uint8_t second) {
  std::string m;
  switch (code * 10 + second) {
    case 11:
      m += static_cast<char>(in.U8());
      m += Le(in.U8(), 2);
      for (uint8_t n = in.U8() % 6; n > 0; --n) m += Le(16, 2) + Id(in) + Le(0, 4) + Id(in) + Le(in.U8(), 4);
      return m;
    case 13: return Id(in) + Le(0, 1);
    case 21: return Le(in.U8() % 7, 1) + Id(in);
    case 22: {
      const uint8_t kind = in.U8() % 6;
      m += static_cast<char>(kind);
      for (uint8_t n = Count(in, m, 8); n > 0; --n) {
        m += Id(in);
        if (kind != 3) m += Le(in.U8() % 4, 1) + Le(in.U8() < 64 ? 0 : static_cast<uint64_t>(in.I32()) * 1000, 8) + Id(in) + Id(in) + Id(in);
      }
      return m;
    }
    case 23: return Le(in.U16(), 2) + Id(in) + Le(static_cast<uint32_t>(static_cast<int8_t>(in.U8())), 4);
    case 24: return Le(static_cast<uint32_t>(in.I32()), 4);
    case 32: return Le(in.U8() % 17, 1);
    case 41: return Le(in.U16(), 2) + Le(in.U16(), 2);
    case 42: return Le(in.U8() % 4, 1);
    case 50:
      m += Le(in.U8() < 128 ? 20 + in.U8() % 4 : in.U16(), 2);
      Parameters(in, m);
      return m;
    case 60: return Id(in) + Le(static_cast<uint32_t>(in.I32()), 4);
    case 70: {
      const uint8_t kind = in.U8() % 15;
      m += static_cast<char>(kind);
      m += Le(in.U8() < 128 ? 20 + in.U8() % 4 : in.U16(), 2);
      if (kind != 4) Parameters(in, m);
      return m;
    }
    case 81: return Le(in.U16(), 2);
    case 82:
      for (uint8_t n = Count(in, m, 9); n > 0; --n) m += Le(in.U8() % 8, 1) + Id(in) + Text(in);
      return m;
    case 83:
      for (uint8_t n = Count(in, m, 9); n > 0; --n) m += Le(in.U8() % 8, 1) + Id(in) + Le(in.U8(), 1);
      return m;
    case 91: {
      const uint16_t sent = in.U16();
      m += Le(sent, 2);
      for (uint16_t n = sent < 16 ? sent : in.U8() % 16; n > 0; --n) m += Le(in.U16(), 2) + Le(in.U16(), 2);
      return m;
    }
    case 92:
      for (uint8_t b = Count(in, m, 3); b > 0; --b) {
        m += Text(in);
        const uint8_t series = in.U8() % 3;
        m += Le(series, 2);
        for (uint8_t s = series; s > 0; --s) {
          m += Text(in);
          const uint8_t items = in.U8() % 4;
          m += Le(items, 2);
          for (uint8_t i = items; i > 0; --i) m += Le(in.U16(), 2) + Le(in.U16(), 2);
        }
      }
      return m;
    case 101: return Id(in) + Le(in.U8(), 1);
    case 111: return Le(in.U8(), 1) + Le(static_cast<uint32_t>(in.I32()), 4);
    default: return FuzzBytes(in, in.U8() % 16);
  }
}

bool HasSecondCode(uint8_t code) { return (code >= 1 && code <= 4) || (code >= 8 && code <= 11); }

void Step(TFuzzInput& in) {
  const uint8_t code = in.U8() % 13;
  const uint8_t second = in.U8() % 6;
  const uint8_t mode = in.U8();
  std::string m(1, static_cast<char>(code));
  if (HasSecondCode(code)) m += static_cast<char>(second);
  m += (mode & 1) ? FuzzBytes(in, in.U8()) : Fields(in, code, HasSecondCode(code) ? second : 0);
  if (mode >> 1) m.resize(m.size() - (mode >> 1) % (m.size() + 1));
  try {
    HandleNoticeMessage(m);
  } catch (const TProtocolError&) {
    // A malformed message: the stage drops it so.
  }
}

void CheckState() {
  const TEffectManager& effects = *EffectManager;
  Check(effects.Count() >= 0 && effects.Count() <= TEffectManager::kSlotCount);
  for (int32_t a = 1; a <= effects.Count(); ++a) {
    const int32_t id = const_cast<TEffectManager&>(effects).SlotAt(a)->EffectId;
    if (id == 0) continue;
    for (int32_t b = a + 1; b <= effects.Count(); ++b)
      Check(const_cast<TEffectManager&>(effects).SlotAt(b)->EffectId != id);
  }
  Check(Day_Login == nullptr || Role->DailyGiftShown == 1);
}

}  // namespace notice_messages_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace notice_messages_fuzz;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    Step(in);
    CheckState();
    EndFuzzStep();
  }
  return 0;
}
