// The activity message (opcode 50) with every sub-code 12..255 and
// arbitrary, cut or oversized bodies (a payload a handler refuses is a
// protocol error, which is caught), then what a player does with what it
// opened: the deletion notice's lines, presses on the tournament pop-up
// and frames. No handler reads past a payload (AddressSanitizer); after
// every step: the martial-art records changed only by a whole sub-code 24
// (and then hold its bytes), the art capacity is at most 50, the in-match
// flag is 0 or 1, the stored deletion date lies in the calendar, a message
// of the role sub-codes queued only the fixed replies ([53 14], [12 F2],
// [26] + 8 characters, [16 00], [1F] + 32 bits), a line of the deletion
// notice only [31 C3] (line 4) or nothing, a modal window is set whenever
// the window manager is modal, the own cross-server table is none or a
// table in use, and the event NPCs' records hold their own kind on an
// event map or nothing. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 6) and its fields:
//   0 a message: the sub-code (12 + a byte modulo 244), a length byte and
//     that many bytes;
//   1 a message of a role sub-code (a byte indexes kRoleSubCodes) with a
//     whole body of its fields (16-bit length, then those bytes, padded
//     with the 0 bytes past the end of the input), cut after a byte's
//     count of bytes when the step's next byte is odd;
//   2 an oversized list: modulo 3 sub-code 86 with S = 2 or 3 or sub-code
//     109, with a count of records (16 bits modulo 2048; each a length
//     byte modulo 8 and its bytes for 86, 5 bytes for 109) drawn from a
//     seed byte;
//   3 a line of the deletion notice (a byte modulo 8) while it is shown;
//   4 a press on the tournament pop-up at a point (two bytes from its
//     corner), with a frame;
//   5 a frame after a clock step of a byte times 100 ms.
//
// The world is made once: the headless host with a fake clock, the
// standard dialogs, the world's managers with two players in the
// directory, the bar's and the panel's states, the session, the queues and
// the message sender. Before each input the stage lifetime's objects made
// after the world are ended, the role's records cleared and the queues
// emptied. The seeds are in fuzz/seeds/activity_messages.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/MessageRoutines.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/npcs/EventSpotTables.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace activity_messages {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 10001;
constexpr std::array<uint8_t, 24> kRoleSubCodes = {24, 25, 26, 27, 28, 29, 42, 43, 44, 70, 71, 72,
                                                   78, 82, 86, 94, 100, 109, 110, 114, 117, 118, 121, 123};

std::array<TArt, Tqo_Role::kArts> expectedArts{};

void MakeWorld() {
  MakeFuzzWorld("activity_messages");
  platform::SetClock(&FuzzClock());
  MakeFuzzDialogWorld(kOwnId);
  if (!ControlBarState) CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  PlayerManager->AddPlayer(kOwnId + 1);
  PlayerManager->AddPlayer(kOwnId + 2);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->Arts = {};
  expectedArts = {};
  ControlBarState->MaxMartialArts = 16;
  Session->InMatch = 0;
  Session->CrossServerTables.Clear();
  Session->CrossServerRanking.Clear();
  if (Tqo_Man* own = OwnMan()) own->CrossTableIndex = 0;
  CommandPanelState->DeletionDate = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  PlayerManager->PlacedNpcs = {};
  PlayerManager->SpecialNpcFlags = {};
  ControlBarState->PracticeCounters = {};
  ControlBarState->EventMap = 0;
  Session->RaisedWeapons = {};
  Session->AncientWeapons = {};
}

// The event NPCs' records 0..18 hold their own kind on an event map or
// nothing; the city NPC flags are 0 or 1.
bool EventRecordsSound() {
  for (int32_t r = 0; r <= kLastEventSpotRecord; ++r) {
    const TPlacedNpcRecord& p = PlayerManager->PlacedNpcs[static_cast<size_t>(r)];
    if (p.Kind == 0) continue;
    if (PlacedNpcRecordOf(p.Kind) != r || !IsEventSpotMap(static_cast<uint16_t>(p.Map))) return false;
  }
  for (uint8_t flag : PlayerManager->SpecialNpcFlags)
    if (flag > 1) return false;
  return true;
}

bool IsRoleSubCode(uint8_t sub) {
  return std::find(kRoleSubCodes.begin(), kRoleSubCodes.end(), sub) != kRoleSubCodes.end();
}

// What a message of a role sub-code may queue.
bool IsFixedReply(const std::string& r) {
  static const std::string kReplies[] = {std::string("\x53\x14", 2), std::string("\x12\xF2", 2),
                                         std::string("\x16\x00", 2)};
  for (const std::string& reply : kReplies)
    if (r == reply) return true;
  return (r.size() == 9 && r[0] == '\x26') || (r.size() == 5 && r[0] == '\x1F');
}

void CheckQueued(bool (*allowed)(const std::string&)) {
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue})
    for (const std::string& r : *queue) Check(allowed(r));
}

void Deliver(const std::string& payload) {
  const bool wholeRecords = payload.size() >= 451 && static_cast<uint8_t>(payload[0]) == 24;
  try {
    HandleActivityMessage(payload);
  } catch (const TProtocolError&) {
    // A refused payload is dropped; what it left is checked as usual.
  }
  if (wholeRecords) {
    for (size_t i = 0; i < expectedArts.size(); ++i) {
      const auto* b = reinterpret_cast<const uint8_t*>(payload.data()) + 1 + 9 * i;
      expectedArts[i] = {b[0], static_cast<uint16_t>(b[1] | b[2] << 8),
                         static_cast<int32_t>(b[3] | b[4] << 8 | b[5] << 16 | static_cast<uint32_t>(b[6]) << 24),
                         static_cast<uint16_t>(b[7] | b[8] << 8)};
    }
  }
  if (!payload.empty() && IsRoleSubCode(static_cast<uint8_t>(payload[0]))) CheckQueued(IsFixedReply);
}

void AnyMessage(TFuzzInput& in) {
  const auto sub = static_cast<char>(12 + in.U8() % 244);
  Deliver(sub + FuzzBytes(in, in.U8()));
}

void RoleMessage(TFuzzInput& in) {
  const uint8_t sub = kRoleSubCodes[in.U8() % kRoleSubCodes.size()];
  std::string body = FuzzBytes(in, in.U16());
  const uint8_t cut = in.U8();
  if (cut & 1) body.resize(std::min<size_t>(body.size(), in.U8()));
  Deliver(static_cast<char>(sub) + body);
}

void OversizedList(TFuzzInput& in) {
  const uint8_t which = in.U8() % 3;
  const uint16_t count = in.U16() % 2048;
  uint8_t seed = in.U8();
  std::string payload;
  if (which < 2) {
    payload = std::string{'\x56', static_cast<char>(2 + which)};
    if (which == 1) payload += std::string("\x0C\x00\x0B\x00", 4);
    for (uint16_t i = 0; i < count; ++i) {
      const uint8_t length = seed++ % 8;
      payload += static_cast<char>(length) + std::string(length, static_cast<char>('a' + length));
    }
  } else {
    payload = "\x6D";
    for (uint16_t i = 0; i < count; ++i) {
      const int32_t id = kOwnId + seed++ % 4;
      payload += std::string(reinterpret_cast<const char*>(&id), 4) + static_cast<char>(seed);
    }
  }
  Deliver(payload);
}

bool IsDeletionAnswer(const std::string& r) { return r == std::string("\x31\xC3", 2); }

void DeletionLine(TFuzzInput& in) {
  const int32_t line = in.U8() % 8;
  if (!Dru_Form || !Dru_Form->Shown || !Dru_Form->OnLineClick) return;
  Dru_Form->OnLineClick(line);
  const size_t queued = Commute->NormalQueue.size() + Commute->PriorityQueue.size();
  if (Dru_Form->Title == "您的角色将于下列时间被删除") {
    Check(queued == (line == 4 ? 1u : 0u));
    CheckQueued(IsDeletionAnswer);
  }
}

void PopUpPress(TFuzzInput& in) {
  const uint8_t a = in.U8(), b = in.U8();
  if (!Rov_Pop_5) return;
  Rov_Pop_5->MouseDown(platform::mbLeft, 0, Rov_Pop_5->Left + 2 * a, Rov_Pop_5->Top + 2 * b);
  PaintFuzzFrame();
}

void CheckWorld() {
  for (size_t i = 0; i < expectedArts.size(); ++i) {
    const TArt& a = Role->Arts[i];
    const TArt& e = expectedArts[i];
    Check(a.Flag == e.Flag && a.Level == e.Level && a.Exp == e.Exp && a.SkillId == e.SkillId);
  }
  Check(ControlBarState->MaxMartialArts <= Tqo_Role::kArts);
  Check(Session->InMatch <= 1);
  Check(IsCalendarDate(CommandPanelState->DeletionDate));
  Check(!MenuHandler->ModalOn || MenuHandler->ModalWindow != nullptr);
  // The own cross-server table is none or a table in use.
  if (const Tqo_Man* own = OwnMan()) {
    Check(own->CrossTableIndex <= TCrossServerTables::kTables);
    Check(own->CrossTableIndex == 0 || Session->CrossServerTables.Table(own->CrossTableIndex).InUse());
  }
  Check(EventRecordsSound());
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 6) {
      case 0: AnyMessage(in); break;
      case 1: RoleMessage(in); break;
      case 2: OversizedList(in); break;
      case 3: DeletionLine(in); break;
      case 4: PopUpPress(in); break;
      default:
        FuzzClock().Advance(100 * static_cast<int64_t>(in.U8()));
        PaintFuzzFrame();
        break;
    }
    CheckWorld();
    EndFuzzStep();
  }
}

}  // namespace activity_messages

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  activity_messages::RunInput(data, size);
  return 0;
}
