// The activity message's sub-code 23: the training table goes into the
// allocation window in order, or, with only the offline-study window open,
// into that window's entries; a cut record drops the message, a 51st
// record abandons it after fifty were kept, and without either window
// nothing is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "ui/StageWindows.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/arts/Trov_DrillWugon.h"

namespace skill_point_caps_test {

std::string Le(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// Sub-code 23 with the records.
std::string Caps(const std::vector<TSkillPointCap>& caps) {
  std::string m(1, '\x17');
  for (const TSkillPointCap& c : caps)
    m += Le(c.SkillId, 2) + Le(c.Level, 2) + Le(static_cast<uint32_t>(c.Proficiency), 4);
  return m;
}

std::vector<TSkillPointCap> Numbered(uint16_t n) {
  std::vector<TSkillPointCap> caps;
  for (uint16_t i = 1; i <= n; ++i) caps.push_back({static_cast<uint16_t>(1000 + i), static_cast<uint16_t>(i), i * 100});
  return caps;
}

class SkillPointCaps : public command_test::CommandWorld {
 protected:
  static Trov_DrillWugon& Window() { return GlobalWindowOnce(rov_DrillWugon, "rov_DrillWugon"); }
};

TEST_F(SkillPointCaps, TheRecordsGoIntoTheWindowInOrder) {
  Trov_DrillWugon& w = Window();
  HandleActivityMessage(Caps({{1201, 196, 80000}, {3843, 12, -5}, {65535, 65535, 2147483647}}));
  EXPECT_EQ(w.Caps[0].SkillId, 1201);
  EXPECT_EQ(w.Caps[0].Level, 196);
  EXPECT_EQ(w.Caps[0].Proficiency, 80000);
  EXPECT_EQ(w.Caps[1].SkillId, 3843);
  EXPECT_EQ(w.Caps[1].Proficiency, -5);
  EXPECT_EQ(w.Caps[2].SkillId, 65535);
  EXPECT_EQ(w.Caps[2].Level, 65535);
  EXPECT_EQ(w.Caps[2].Proficiency, 2147483647);
  EXPECT_EQ(w.Caps[3].SkillId, 0);
  EXPECT_EQ(w.FindCap(1201, 195).Proficiency, 80000);
}

TEST_F(SkillPointCaps, ARecordCutShortDropsTheWholeMessage) {
  Trov_DrillWugon& w = Window();
  HandleActivityMessage(Caps({{7, 8, 9}}));
  for (size_t cut = 1; cut < 8; ++cut) {
    SCOPED_TRACE(cut);
    std::string m = Caps({{1201, 196, 80000}, {1202, 197, 90000}});
    m.resize(m.size() - cut);
    EXPECT_THROW(HandleActivityMessage(m), TProtocolError);
    EXPECT_EQ(w.Caps[0].SkillId, 7) << "nothing stored";
    EXPECT_EQ(w.Caps[1].SkillId, 0);
  }
  // A cut record after more than fifty whole ones drops them all as well.
  std::string m = Caps(Numbered(60));
  m.pop_back();
  EXPECT_THROW(HandleActivityMessage(m), TProtocolError);
  EXPECT_EQ(w.Caps[0].SkillId, 7);
}

TEST_F(SkillPointCaps, MoreThanFiftyRecordsKeepTheFirstFiftyAndAbandonTheRest) {
  Trov_DrillWugon& w = Window();
  EXPECT_THROW(HandleActivityMessage(Caps(Numbered(75))), TProtocolError);
  EXPECT_EQ(w.Caps[0].SkillId, 1001);
  EXPECT_EQ(w.Caps[49].SkillId, 1050);
  EXPECT_EQ(w.Caps[49].Proficiency, 5000);
  EXPECT_EQ(w.FindCap(1051, 0).Proficiency, -1);
  // A later, shorter answer leaves no entry of the earlier one behind.
  HandleActivityMessage(Caps(Numbered(2)));
  EXPECT_EQ(w.Caps[1].SkillId, 1002);
  EXPECT_EQ(w.Caps[2].SkillId, 0);
  // No records at all: no art may be given points.
  HandleActivityMessage(Caps({}));
  EXPECT_EQ(w.Caps[0].SkillId, 0);
}

TEST_F(SkillPointCaps, WithOnlyTheOfflineStudyOpenItsEntriesTakeTheTableAndA51stAbandons) {
  TFal_LogoutStudy& study = GlobalWindowOnce(LogoutStudy, "LogoutStudy");
  HandleActivityMessage(Caps({{1201, 196, 80000}, {3843, 12, -5}}));
  EXPECT_EQ(study.TrainingEntries[0].SkillId, 1201);
  EXPECT_EQ(study.TrainingEntries[1].Proficiency, -5);
  EXPECT_EQ(study.TrainingEntries[2].SkillId, 0);
  EXPECT_THROW(HandleActivityMessage(Caps(Numbered(51))), TProtocolError);
  EXPECT_EQ(study.TrainingEntries[0].SkillId, 1001);
  EXPECT_EQ(study.TrainingEntries[49].SkillId, 1050);
  // Fifty are whole: nothing abandoned.
  EXPECT_NO_THROW(HandleActivityMessage(Caps(Numbered(50))));
  // With the allocation window open as well it takes the table alone.
  Trov_DrillWugon& w = Window();
  HandleActivityMessage(Caps({{7, 8, 9}}));
  EXPECT_EQ(w.Caps[0].SkillId, 7);
  EXPECT_EQ(study.TrainingEntries[0].SkillId, 1001);
}

TEST_F(SkillPointCaps, WithoutTheWindowTheCapsAreReadAndDropped) {
  HandleActivityMessage(Caps(Numbered(3)));
  EXPECT_NO_THROW(HandleActivityMessage(Caps(Numbered(60))));
  EXPECT_EQ(rov_DrillWugon, nullptr);
  std::string cut = Caps(Numbered(3));
  cut.pop_back();
  EXPECT_THROW(HandleActivityMessage(cut), TProtocolError);
}

}  // namespace skill_point_caps_test
