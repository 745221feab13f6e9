#pragma once
// The skill catalogue's three table files ("dat\KFName.dat",
// "dat\KFLearn.dat", "dat\KFAtr.dat", docs/formats.md): their encoders, the
// sample tables and the self-made arts the test server sends after the
// world entry (182 sub-code 3).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/arts/LBW_KFManager.h"

namespace testkit {

class TestGameServer;

struct SkillNameSpec {
  uint32_t id = 0;
  std::string name;  // more than 30 bytes keep their length byte (the reader cuts them)
};

// The fields of an attribute record the client reads; the other bytes are
// 0.
struct SkillAttributeSpec {
  uint32_t id = 0;
  float factor = 0, base = 1, offset = 0;  // a, r, c of the power
  uint8_t windowFlag = 0, kind = 0, category = 0;
  std::array<uint8_t, 3> weaponClasses{};
  uint8_t battleByte = 0;  // byte 4
};

// The sample's one sword art weak enough to be the reference art of a
// self-made art (越女剑法: class 3, category 0, a power of about 15 at level
// 100); the wizard's "#create" gives it to the scripted role
// (testkit/ArtWizardScript.h).
constexpr uint16_t kSampleReferenceArt = 1203;

// A file: the 16-bit count, then the records.
std::string EncodeSkillNames(const std::vector<SkillNameSpec>& names);
std::string EncodeSkillAttributes(const std::vector<SkillAttributeSpec>& attributes);
std::string EncodeLearnRecords(const std::vector<LearnRecord>& records);
// One 86-byte learn record.
std::string EncodeLearnRecord(const LearnRecord& record);
// One 24-byte server record of a self-made art.
std::string EncodeSelfMadeArt(const TSelfMadeArt& art);
TSelfMadeArt SelfMadeArt(uint16_t id, uint8_t slot, const std::string& name, std::array<uint8_t, 4> lights = {},
                         uint8_t sound = 0);

// The sample: a dozen arts of the basic classes (the role script's 1201
// and 1202 among them), 1022, 1915, 2709, the unique skills 5500..5502 and
// kSampleReferenceArt.
std::vector<SkillNameSpec> SampleSkillNames();
std::vector<SkillAttributeSpec> SampleSkillAttributes();
std::vector<LearnRecord> SampleLearnRecords();
// The two self-made arts of the demo.
std::vector<TSelfMadeArt> SampleSelfMadeArts();

// Writes the three sample files into a data folder.
bool WriteSampleSkillTables(const std::string& dataFolder, std::string& error);
// "pic\KongFu2.mrg" with the skill show's strip "048": 17 frames of
// 150 x 150, a golden ring that widens and fades (the sample-data tool).
bool WriteSampleSkillShowPicture(const std::string& dataFolder, std::string& error);
// 182 sub-code 3 with the sample self-made arts.
void SendSampleSelfMadeArts(TestGameServer& server);

}  // namespace testkit
