// The advanced-skill object's practices: the practice books of the advanced
// skills, the life-skill practice items and the third-tier skill books, their
// repetition on a timer and the server's progress and results.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace high_level_skill_practice {

constexpr uint8_t kBusy = 2, kActionIdle = 0;
constexpr uint32_t kRepeatMs = 8000;
constexpr int32_t kBookEnergy = 40;        // a practice book and the progress need at least this
constexpr int32_t kLifeSkillEnergy = 39;   // a life-skill practice needs more than this
constexpr int32_t kSkillBookEnergy = 24;   // a skill book needs more than this
constexpr int32_t kLifeSkillCap = 400;     // total of the life skills' levels
constexpr size_t kItemNameBytes = 69;
constexpr size_t kShortResultBytes = 5;    // a result this short carries the item only
constexpr size_t kResultBytes = 12;
constexpr size_t kProgressBytes = 9;
constexpr size_t kLifeProgressBytes = 8;
constexpr uint8_t kEnergyCode = 22;  // the role attribute of 精
constexpr int32_t kTopLevel = 100;
const char* const kNoEnergy = "精不足 无法修炼";
const char* const kBookLevelWrong = "修练书的等级不符";

// The advanced-skill practice books in runs of ids, each run one kind and
// grade whose ids practise the bands first .. first + count - 1 in order.
struct TBookRun {
  uint16_t First;
  uint8_t Kind, Grade, FirstBand, Count;
};
constexpr TBookRun kBookRuns[] = {
    {58679, 7, 1, 4, 7}, {58686, 7, 2, 4, 7}, {58693, 7, 3, 4, 7},   //
    {58700, 8, 1, 4, 7}, {58707, 8, 2, 4, 7}, {58714, 8, 3, 4, 7},   //
    {58721, 2, 1, 4, 7}, {58728, 2, 2, 4, 7}, {58735, 2, 3, 4, 7},   //
    {58742, 3, 1, 4, 7}, {58749, 3, 2, 4, 7}, {58756, 3, 3, 4, 7},   //
    {58763, 4, 1, 4, 7}, {58770, 4, 2, 4, 7}, {58777, 4, 3, 4, 7},   //
    {58784, 11, 0, 1, 10}, {58794, 5, 0, 4, 7},
};
// 58801..58900: ten groups of ten ids; the band is id mod 10 (0 meaning 10).
constexpr uint16_t kFirstGroupedBook = 58801, kLastGroupedBook = 58900;
constexpr std::array<std::array<uint8_t, 2>, 10> kBookGroups = {{
    {10, 0}, {6, 1}, {6, 2}, {6, 3}, {1, 1}, {1, 2}, {1, 3}, {9, 1}, {9, 2}, {9, 3},
}};

struct TBook {
  int32_t Kind = 0, Grade = 0, Band = 0;
};

bool BookOf(uint16_t id, TBook& book) {
  for (const TBookRun& run : kBookRuns)
    if (id >= run.First && id < run.First + run.Count) {
      book = {run.Kind, run.Grade, run.FirstBand + (id - run.First)};
      return true;
    }
  if (id < kFirstGroupedBook || id > kLastGroupedBook) return false;
  const auto& group = kBookGroups[static_cast<size_t>((id - kFirstGroupedBook) / 10)];
  book = {group[0], group[1], id % 10 == 0 ? 10 : id % 10};
  return true;
}

// Life-skill practice items: 58901 + a for the 30..70 band, 58912 + a for
// 71..100.
constexpr uint16_t kLowBandItem = 58901, kHighBandItem = 58912, kLastLifeSkillItem = 58922;
constexpr int32_t kLifeSkills = 11;

// Third-tier skill books: three series of eleven groups of ten ids.
constexpr uint16_t kFirstSkillBook = 63182, kLastSkillBook = 63511, kSeriesIds = 110;
constexpr std::array<uint8_t, 11> kSkillBookGroups = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
constexpr std::array<uint32_t, 3> kSeriesIntervals = {20000, 15000, 5000};

int32_t Energy() { return Role ? static_cast<int32_t>(Role->Essence) : 0; }

void Refuse(Tmek_HighLevelSkill& s, const char* text) {
  Notice(text);
  s.WorkStart = 0;
}

void ShowPracticeCursor() {
  if (Role) Role->WorkActivity = kBusy;
  if (!Cursor) return;
  Cursor->LoadCursorFile(1, Tmek_HighLevelSkill::kPracticeCursor, "cursor\\Cur29_02.ani");
  Cursor->SetKind(Tmek_HighLevelSkill::kPracticeCursor);
  Cursor->SetActionMode(true);
}

std::string Bytes2(int32_t a, int32_t b) {
  return std::string{static_cast<char>(a & 0xFF), static_cast<char>(b & 0xFF)};
}

// The record of the grade and kind, writable; nullptr when there is none.
TAdvancedRecord* RecordOf(int32_t grade, int32_t kind, size_t& index) {
  if (!Role || kind == 0) return nullptr;
  for (size_t i = 0; i < Role->SecondTierSkills.size(); ++i) {
    TAdvancedRecord& r = Role->SecondTierSkills[i];
    if (r.Kind == kind && r.Grade == grade) return index = i, &r;
  }
  return nullptr;
}

}  // namespace high_level_skill_practice

int32_t Tmek_HighLevelSkill::PracticeLevelOf(int32_t grade, int32_t kind) {
  if (!Role || kind == 0) return 0;
  for (const TAdvancedRecord& r : Role->SecondTierSkills) {
    if (r.Kind != kind) continue;
    if (grade != 0 && r.Grade == grade) return r.Level;
    if (grade == 0 && r.Level != 0) return r.Level;
  }
  return 0;
}

void Tmek_HighLevelSkill::PracticeFromBook(uint16_t id) {
  using namespace high_level_skill_practice;
  // A practice left in mode 2 by a failed test must not carry the book into
  // the life-skill repetition.
  Step = kBookPractice;
  TBook book;
  size_t index = 0;
  const TAdvancedRecord* record = BookOf(id, book) ? RecordOf(book.Grade, book.Kind, index) : nullptr;
  if (!record) return Refuse(*this, "你尚无此进阶技能");
  PractisedRecord = static_cast<uint8_t>(index + 1);
  if (record->Level < 10 * book.Band - 9 || record->Level > 10 * book.Band) return Refuse(*this, kBookLevelWrong);
  if (Energy() < kBookEnergy) return Refuse(*this, kNoEnergy);
  ShowPracticeCursor();
  if (MsgSender) MsgSender->SendWorkA006(Bytes2(book.Grade, book.Kind));
}

bool Tmek_HighLevelSkill::CheckLifeSkillBook(uint16_t id) {
  using namespace high_level_skill_practice;
  if (!Role || id < kLowBandItem || id > kLastLifeSkillItem) return false;
  const bool high = id >= kHighBandItem;
  const int32_t skill = id - (high ? kHighBandItem : kLowBandItem);
  const int32_t level = Role->WorkSkills[static_cast<size_t>(skill)].Level;
  if (high ? level < 71 || level > 100 : level < 30 || level > 70) return false;
  PracticeSkill = skill;
  PracticeLevel = high ? 1 : 0;
  return true;
}

void Tmek_HighLevelSkill::PracticeLifeSkill(uint16_t id) {
  using namespace high_level_skill_practice;
  if (id >= kFirstSkillBook && id <= kLastSkillBook) return PracticeSkillBook(id);
  PracticeBook = 0;
  if (Energy() <= kLifeSkillEnergy) return Refuse(*this, kNoEnergy);
  int32_t total = 0;
  if (Role)
    for (const TWorkSkill& s : Role->WorkSkills) total += s.Level;
  if (total >= kLifeSkillCap) return Refuse(*this, "已超过技能修练等级");
  if (!CheckLifeSkillBook(id)) return Refuse(*this, "修练技能等级不符");
  Step = kSkillPractice;
  ShowPracticeCursor();
  if (MsgSender) MsgSender->SendSkillPractice(Bytes2(PracticeSkill, PracticeLevel));
}

bool Tmek_HighLevelSkill::SkillBookNeeds(uint16_t id, int32_t& skill, int32_t& lowest, int32_t& highest) {
  using namespace high_level_skill_practice;
  if (id < kFirstSkillBook || id > kLastSkillBook) return false;
  skill = kSkillBookGroups[static_cast<size_t>((id - kFirstSkillBook) % kSeriesIds / 10)];
  const int32_t number = (id - 1) % 10;
  // Book number n (1..9) asks the levels whose tenth plus one is n; the
  // tenth book of a group the levels 90..99.
  lowest = number == 0 ? 90 : (number - 1) * 10;
  highest = lowest + 9;
  return true;
}

uint32_t Tmek_HighLevelSkill::SkillBookInterval(int32_t id) {
  using namespace high_level_skill_practice;
  if (id < kFirstSkillBook || id > kLastSkillBook) return 0;
  return kSeriesIntervals[static_cast<size_t>((id - kFirstSkillBook) / kSeriesIds)];
}

bool Tmek_HighLevelSkill::CanContinueSkillBook(uint16_t id) {
  using namespace high_level_skill_practice;
  int32_t skill = 0, lowest = 0, highest = 0;
  const char* refusal = nullptr;
  if (Energy() <= kSkillBookEnergy) {
    refusal = kNoEnergy;
  } else if (!Role || !SkillBookNeeds(id, skill, lowest, highest)) {
    refusal = kBookLevelWrong;
  } else {
    const int32_t level = Role->SecondLifeSkills[static_cast<size_t>(skill)].Level;
    if (level < lowest || level > highest) refusal = kBookLevelWrong;
  }
  if (!refusal) return true;
  Refuse(*this, refusal);
  PracticeBook = 0;
  return false;
}

void Tmek_HighLevelSkill::PracticeSkillBook(uint16_t id) {
  if (!CanContinueSkillBook(id)) return;
  Step = kSkillPractice;
  PracticeBook = id;
  high_level_skill_practice::ShowPracticeCursor();
  if (MsgSender) MsgSender->SendBookPractice(Int16ToBytes(id));
}

void Tmek_HighLevelSkill::ContinuePractice() {
  using namespace high_level_skill_practice;
  const uint32_t now = GameClockMs();
  if (WorkStart == 0) {
    if (Cursor && Cursor->Kind == kPracticeCursor) {
      Cursor->SetKind(0);
      Cursor->SetActionMode(false);
      if (Role) Role->WorkActivity = kActionIdle;
    }
    return;
  }
  const uint32_t elapsed = now - WorkStart;
  if (Step == kSkillPractice) {
    if (const uint32_t interval = SkillBookInterval(PracticeBook); interval != 0) {
      if (elapsed > interval && CanContinueSkillBook(static_cast<uint16_t>(PracticeBook))) {
        if (MsgSender) MsgSender->SendWorkStep58(std::string(1, static_cast<char>(PracticeBook & 0xFF)));
        WorkStart = now;
      }
      return;
    }
    PracticeBook = 0;
    if (elapsed > kRepeatMs) {
      if (MsgSender) MsgSender->SendWorkTick(std::string(1, static_cast<char>(PracticeSkill & 0xFF)));
      WorkStart = now;
    }
  } else if (Step == kBookPractice && elapsed > kRepeatMs) {
    PracticeFromBook(CommandPanelState ? CommandPanelState->UsedItemNumber : 0);
    // A refusal has stopped the practice; only a repeat that went out
    // restarts the interval.
    if (WorkStart != 0) WorkStart = now;
  }
}

void Tmek_HighLevelSkill::ShowPracticeResult(const std::string& fields) {
  using namespace high_level_skill_practice;
  const TPayloadReader r(fields);
  // Only the item part may come alone; anything else cut short is dropped
  // whole, before the bags change.
  if (!r.Has(0, kShortResultBytes) || (fields.size() > kShortResultBytes && !r.Has(0, kResultBytes)))
    throw TProtocolError("practice result cut short");
  const uint16_t item = r.Word(0);
  const int16_t extra = static_cast<int16_t>(r.Word(2));
  const uint8_t count = r.Byte(4);
  if (count != 0) {
    Notice("得到 " + CutTextAt(ItemNameOf(item), kItemNameBytes));
    if (Role) Role->ChangeItemAmount(item, count, extra);
  }
  if (fields.size() <= kShortResultBytes) return;
  const uint8_t grade = r.Byte(5), kind = r.Byte(6), level = r.Byte(7);
  const int32_t experience = r.Int32(8);
  size_t index = 0;
  if (count != 0) {
    if (TAdvancedRecord* record = RecordOf(grade, kind, index)) {
      record->Experience = experience;
      record->Level = level;
      RaisedSlot = static_cast<uint8_t>(index + 1);
      RaisedTime = GameClockMs();
    }
    return;
  }
  if (CraftPracticePending == 0) return Notice("合成失败");
  if (level >= kTopLevel) {
    CraftPracticePending = 0;
    return Notice("技能等级已是最高级，无需再练习");
  }
  TAdvancedRecord* record = RecordOf(grade, kind, index);
  if (!record) return;
  const bool levelRose = record->Level < level;
  const bool experienceRose = experience >= 0 && record->Experience < experience;
  if (levelRose) Notice("等级上升" + std::to_string(level - record->Level));
  if (experienceRose)
    Notice("经验值上升" + std::to_string(static_cast<int64_t>(experience) - record->Experience));
  if (!levelRose && !experienceRose) Notice("练习技能");
  record->Experience = experience;
  record->Level = level;
  CraftPracticePending = 0;
}

void Tmek_HighLevelSkill::HandlePracticeProgress(const std::string& fields) {
  using namespace high_level_skill_practice;
  const TPayloadReader r(fields);
  if (!r.Has(0, kProgressBytes)) throw TProtocolError("practice progress cut short");
  size_t index = 0;
  if (TAdvancedRecord* record = RecordOf(r.Byte(0), r.Byte(1), index)) {
    record->Level = r.Byte(2);
    record->Experience = r.Int32(3);
  }
  if (Role) Role->SetAttribute(kEnergyCode, r.Word(7));
  if (Energy() < kBookEnergy) {
    WorkStart = 0;
    Notice(kNoEnergy);
  }
  if (Cursor && Cursor->Kind != 0) Notice("进阶技能 修练中...");
}

void Tmek_HighLevelSkill::HandleLifeSkillProgress(const std::string& fields) {
  using namespace high_level_skill_practice;
  const TPayloadReader r(fields);
  if (!r.Has(0, kLifeProgressBytes)) throw TProtocolError("life-skill progress cut short");
  const uint8_t skill = r.Byte(0), level = r.Byte(1);
  const int32_t experience = r.Int32(2);
  if (skill >= kLifeSkills) throw TProtocolError("life skill " + std::to_string(skill) + " out of 0..10");
  if (experience < 0) throw TProtocolError("negative life-skill experience");
  if (Role) {
    Role->WorkSkills[skill] = {level, experience};
    Role->SetAttribute(kEnergyCode, r.Word(6));
  }
  if (Cursor && Cursor->Kind != 0) Notice("生活技能 修练中...");
  const auto stop = [this](const char* text) {
    WorkStart = 0;
    Step = kBookPractice;
    Notice(text);
  };
  if (Role && Role->TotalSkillPoints() >= kLifeSkillCap) stop("已超过技能修练等级");
  else if (PracticeLevel == 0 ? level > 70 : level >= kTopLevel) stop("修练技能等级不符");
  if (Energy() < kBookEnergy) stop(kNoEnergy);
}
