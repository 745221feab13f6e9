// The teaching lists of the master's page and the skill removal's lists:
// input-chosen choices of the left list, level answers, saves, undos,
// closes, the server's teaching list and introduction, changes of the
// master's levels, compactions of the own art table and ticks of the
// removal tick list.
//
// No step reads or writes past a list, a record or a flag (AddressSanitizer).
// After every step:
// - no teaching entry index passes 64: the entry count and the page's
//   selected entry stay within the 65 entries, and the right list holds no
//   more rows than entries;
// - every [99 0C] the step queued is whole pairs, at most 31 of them (a
//   correction is one);
// - after a compaction the filled arts come first, in their old order, none
//   twice and none lost;
// - no flag index passes 239: a tick list line from 240 on has no flag.
// A broken rule traps.
//
// Input, from the front (fields read 0 past the end), steps until the end,
// each a step byte (taken modulo 9) and its fields:
//   0 a left row: a tab byte (bit 0: the own arts) and a row byte (modulo
//     70);
//   1 a level: a right row byte (modulo 70), an answer byte (bit 0 OK) and
//     a level (16-bit, signed);
//   2 save; 3 undo; 4 close (the next page step opens a new page);
//   5 the master: a byte (modulo 3: a basic level, an own art, the sect),
//     then the row or slot byte and a 16-bit level (or the sect byte);
//   6 a message 185: a mentor-mode byte (modulo 4: the own list, studying,
//     viewing an offer, invited), a byte (bit 0: the introduction, of a
//     length byte's bytes; else the list: a pair count byte modulo 80, each
//     an art byte of the pool and a 16-bit level, then a byte whose bit 0
//     adds a ragged tail);
//   7 a compaction: 50 bytes, each bit 7 an empty slot, else an art of the
//     pool's running numbers (no art twice);
//   8 the tick list: a line count (16-bit, modulo 400), then a click count
//     byte (modulo 16) of (first shown 16-bit modulo 400, row byte, button
//     byte: bit 0 right).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TeachingLists.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace teaching_lists_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr uint8_t kTeachingList = 12, kOfferText = 15;
// Arts of the pool: catalogue arts of several powers and kinds, barred
// ones, basic arts and self-made arts.
constexpr std::array<uint16_t, 16> kPool = {1201, 1202, 1203, 2709, 4128, 5501, 8001, 8009,
                                            8010, 8015, 10023, 10024, 3000, 1005, 9999, 0};
struct TPoolArt {
  uint16_t Id;
  float Power;
  uint8_t Kind;
};
constexpr std::array<TPoolArt, 4> kCatalogue = {{{1201, 10, 3}, {1202, 60, 3}, {1203, 22, 2}, {1005, 35, 3}}};

void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

void LoadCatalogue() {
  std::string names, attributes;
  PutLe(names, kCatalogue.size(), 2);
  PutLe(attributes, kCatalogue.size(), 2);
  for (const TPoolArt& a : kCatalogue) {
    std::string n;
    PutLe(n, a.Id, 4);
    const std::string name = "art" + std::to_string(a.Id);
    n.push_back(static_cast<char>(name.size()));
    n += name;
    n.resize(LBW_KFManager::kNameRecordBytes, '\0');
    names += n;
    std::string r;
    PutLe(r, a.Id, 4);
    r.resize(LBW_KFManager::kAttributeRecordBytes, '\0');
    const float factor = 0, base = 1, offset = a.Power;
    std::memcpy(r.data() + 28, &factor, 4);
    std::memcpy(r.data() + 32, &base, 4);
    std::memcpy(r.data() + 36, &offset, 4);
    r[7] = 3;
    r[73] = static_cast<char>(a.Kind);
    attributes += r;
  }
  KFManager->LoadNameTable(names);
  KFManager->LoadAttributeTable(attributes);
}

void MakeWorld() {
  MakeFuzzWorld("teaching_lists");
  MakeFuzzDialogWorld(kOwnId);
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  LoadCatalogue();
  StageMark() = StageLifetime().Mark();
}

// Each input starts with no page, an empty teaching list and conditions, a
// master of a sect with every basic art at 100 and no own arts.
void ResetWorld() {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  if (!PlayerManager->PlayerOfId(kOwnId)) PlayerManager->AddPlayer(kOwnId);
  Role->SetProfession(10);
  for (TBasicSkill& b : Role->BasicSkills) b = {100, 0};
  Role->Arts = {};
  KFManager->TeachingList = {};
  KFManager->TeachingCount = 0;
  KFManager->TeachingReady = false;
  KFManager->TeachingIntro.clear();
  KFManager->OfferedList = {};
  KFManager->SelfMadeArtTable = {};
  KFManager->SelfMadeArtTable[0] = {10023, 20};
  KFManager->SelfMadeArtTable[1] = {10024, 40};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

Tmek_WuGonTrain& Page() {
  if (!mek_WuGonTrain) {
    CreateGlobalWindow(mek_WuGonTrain, "mek_WuGonTrain", false);
    mek_WuGonTrain->Open();
  } else if (!mek_WuGonTrain->Visible) {
    mek_WuGonTrain->Open();
  }
  return *mek_WuGonTrain;
}

void LeftRow(TFuzzInput& in) {
  Tmek_WuGonTrain& w = Page();
  w.SelectTab(in.U8() & 1 ? 2 : 1);
  w.PickLeftRow(in.U8() % 70);
}

void Level(TFuzzInput& in) {
  Tmek_WuGonTrain& w = Page();
  w.PickRightRow(in.U8() % 70);
  const bool ok = in.U8() & 1;
  const int16_t level = in.I16();
  if (!FuzzAnswerTextInput(TextInputForm, ok, std::to_string(level))) w.OnLevelEntered(ok, level);
}

void Master(TFuzzInput& in) {
  switch (in.U8() % 3) {
    case 0: Role->BasicSkills[in.U8() % Tqo_Role::kBasicSkills].Level = in.U16() % 300; break;
    case 1: {
      TArt& art = Role->Arts[in.U8() % Tqo_Role::kArts];
      art.SkillId = kPool[in.U8() % kPool.size()];
      art.Level = in.U16() % 300;
      break;
    }
    default: Role->SetProfession(in.U8() & 1 ? 10 : 0); break;
  }
}

void ServerMessage(TFuzzInput& in) {
  // The command panel's mentor mode: the own list, studying, viewing an
  // offer or invited.
  const uint8_t mode = in.U8() % 4;
  CommandForm->MentorStudyPending = mode == 1;
  CommandForm->MentorViewPending = mode == 2;
  CommandForm->MentorInvitePending = mode == 3;
  std::string body(1, static_cast<char>(kOfferText));
  if (in.U8() & 1) {
    body += FuzzBytes(in, in.U8());
  } else {
    body[0] = static_cast<char>(kTeachingList);
    const int32_t pairs = in.U8() % 80;
    for (int32_t i = 0; i < pairs; ++i) {
      PutLe(body, kPool[in.U8() % kPool.size()], 2);
      PutLe(body, in.U16(), 2);
    }
    if (in.U8() & 1) body.push_back('\x07');  // a ragged tail
  }
  OnCartAndMentor(body);
}

void Compaction(TFuzzInput& in) {
  std::vector<uint16_t> before;
  uint16_t next = 1000;
  for (TArt& art : Role->Arts) {
    const uint8_t b = in.U8();
    art = {};
    if (b & 0x80) continue;
    art.SkillId = next++;
    art.Level = b;
    before.push_back(art.SkillId);
  }
  LBW_DelSKillForm::CompactSkills();
  std::vector<uint16_t> after;
  bool gap = false;
  for (const TArt& art : Role->Arts) {
    if (art.SkillId == 0) {
      gap = true;
      continue;
    }
    Check(!gap);
    after.push_back(art.SkillId);
  }
  Check(after == before);
  Check(std::set<uint16_t>(after.begin(), after.end()).size() == after.size());
}

void TickList(TFuzzInput& in) {
  LBW_DelSkillListBox list(nullptr, {}, nullptr);
  list.SetBounds(39, 116, 323, 186);
  const int32_t lines = in.U16() % 400;
  for (int32_t i = 0; i < lines; ++i) list.AddLine("line" + std::to_string(i));
  const int32_t clicks = in.U8() % 16;
  for (int32_t c = 0; c < clicks; ++c) {
    list.FirstShown = in.U16() % 400;
    const int32_t row = in.U8() % (LBW_DelSkillListBox::kPageLines + 2);
    const bool right = in.U8() & 1;
    const int32_t x = list.Left + 30, y = list.Top + 10 + row * list.LineHeight() + 2;
    if (right) list.RightMouseDown(platform::mbRight, 0, x, y);
    else list.MouseDown(platform::mbLeft, 0, x, y);
  }
  for (int32_t line = LBW_DelSkillListBox::kFlagCount; line < lines; ++line) Check(list.FlagOf(line) == nullptr);
  Check(list.FlagOf(-1) == nullptr);
}

void CheckRequest(const std::string& r) {
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != 0x99 || static_cast<uint8_t>(r[1]) != 0x0C) return;
  Check((r.size() - 2) % 4 == 0);
  Check((r.size() - 2) / 4 >= 1 && (r.size() - 2) / 4 <= static_cast<size_t>(teaching::kSavedEntries));
}

void CheckLists() {
  Check(KFManager->TeachingCount <= teaching::kEntries);
  if (mek_WuGonTrain) {
    Check(mek_WuGonTrain->SelectedEntry < teaching::kEntries);
    if (mek_WuGonTrain->RightBar) Check(mek_WuGonTrain->RightBar->Count <= teaching::kEntries);
  }
  Check(OfferedCount() <= teaching::kEntries);
}

void RunInput(const uint8_t* data, size_t size) {
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 9) {
      case 0: LeftRow(in); break;
      case 1: Level(in); break;
      case 2: Page().Save(); break;
      case 3: Page().Cancel(); break;
      case 4:
        if (mek_WuGonTrain) mek_WuGonTrain->Close();
        break;
      case 5: Master(in); break;
      case 6: ServerMessage(in); break;
      case 7: Compaction(in); break;
      default: TickList(in); break;
    }
    for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue})
      for (const std::string& request : *queue) CheckRequest(request);
    EndFuzzStep();
    CheckLists();
  }
}

}  // namespace teaching_lists_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  teaching_lists_fuzz::RunInput(data, size);
  return 0;
}
