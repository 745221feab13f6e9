// The test server's preparation of the scripted role for "#create": every
// value below what a solo sword art needs is raised to its need, every
// value above it is kept, the reference art is learned or raised and the
// sword slot filled only when empty; a second call changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "testkit/ArtWizardScript.h"
#include "testkit/RoleScript.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"

namespace art_wizard_script_test {

using Script = testkit::ArtWizardScript;

uint16_t ArtLevel(const testkit::RoleValues& role, uint16_t id) {
  const auto art = std::find_if(role.arts.begin(), role.arts.end(), [id](const auto& a) { return a.first == id; });
  return art == role.arts.end() ? 0 : art->second;
}

TEST(ArtWizardScriptTest, TheRoleIsRaisedToTheNeedsAndWhatIsAboveThemIsKept) {
  testkit::TestGameServer server;
  testkit::RoleScript scripted;  // the scripted role every account enters with
  testkit::RoleValues role = scripted.Values;
  ASSERT_LT(role.fame, Script::kFame);
  ASSERT_GT(role.combatExperience, Script::kCombatExperience);
  ASSERT_GT(role.basicSkills[Script::kInnerPowerKind], Script::kInnerPowerLevel);
  ASSERT_EQ(ArtLevel(role, testkit::kSampleReferenceArt), 0);
  const uint16_t swordSlot = role.activeArts[Script::kSwordKind];
  ASSERT_NE(swordSlot, 0);

  Script::PrepareRole(server, role);
  EXPECT_EQ(role.fame, Script::kFame);
  EXPECT_EQ(role.attributes[2], Script::kComprehension);
  EXPECT_EQ(role.learningPoints, Script::kLearningPoints);
  EXPECT_EQ(role.worldExperience, scripted.Values.worldExperience) << "30,000 is already enough";
  EXPECT_EQ(role.combatExperience, scripted.Values.combatExperience);
  EXPECT_EQ(role.basicSkills[Script::kInnerPowerKind], scripted.Values.basicSkills[Script::kInnerPowerKind]);
  EXPECT_EQ(role.basicSkills[Script::kSwordKind], Script::kSwordLevel);
  EXPECT_EQ(ArtLevel(role, testkit::kSampleReferenceArt), Script::kReferenceLevel);
  EXPECT_EQ(role.arts.size(), scripted.Values.arts.size() + 1);
  EXPECT_EQ(role.activeArts[Script::kSwordKind], swordSlot) << "a filled sword slot is kept";

  const testkit::RoleValues once = role;
  Script::PrepareRole(server, role);
  EXPECT_EQ(role.arts, once.arts);
  EXPECT_EQ(role.fame, once.fame);
  EXPECT_EQ(role.basicSkills, once.basicSkills);
}

TEST(ArtWizardScriptTest, AnEmptyRoleGetsEveryValueAndTheSwordSlot) {
  testkit::TestGameServer server;
  testkit::RoleValues role;
  Script::PrepareRole(server, role);
  EXPECT_EQ(role.combatExperience, Script::kCombatExperience);
  EXPECT_EQ(role.worldExperience, Script::kWorldExperience);
  EXPECT_EQ(role.basicSkills[Script::kInnerPowerKind], Script::kInnerPowerLevel);
  EXPECT_EQ(role.arts, (std::vector<std::pair<uint16_t, uint16_t>>{{testkit::kSampleReferenceArt, Script::kReferenceLevel}}));
  EXPECT_EQ(role.activeArts[Script::kSwordKind], testkit::kSampleReferenceArt);
}

}  // namespace art_wizard_script_test
