#pragma once
// The martial-arts skill list's object, created with the first drawing
// surface and kept to the end of the run. It holds no skills yet: every
// skill's name is empty; a skill's lightness class is what was set.
#include <cstdint>
#include <array>
#include <map>
#include <string>
#include <vector>

// A self-made art as the catalogue keeps it: the 24-byte record of the
// server, field by field.
struct TSelfMadeArt {
  uint16_t Id = 0;
  uint8_t First = 0;
  uint8_t Second = 0;
  std::array<uint8_t, 4> Bytes{};
  uint8_t Fifth = 0;
  uint8_t NameLength = 0;
  std::array<char, 14> Name{};
  static constexpr size_t kBytes = 24;
  // The record from its 24 bytes.
  static TSelfMadeArt Decode(const char* record);
};

// A combined art of the partner list: the 8-byte record.
struct TPartnerArt {
  int32_t Id = 0;
  uint16_t First = 0;
  uint16_t Second = 0;
};

// Least version: no skill names, kinds or powers, no light-effect names; the lightness classes are those SetLightnessClass gave; the self-made and partner lists are kept
class LBW_KFManager {
 public:
  std::string SkillName(int32_t /*skillId*/) const { return std::string(); }
  // The lightness class of a skill (its attribute record's class value to
  // the nearest whole number); -1 for a skill the catalogue does not hold.
  int32_t LightnessClass(int32_t skillId) const {
    auto it = lightness_.find(skillId);
    return it == lightness_.end() ? -1 : it->second;
  }
  void SetLightnessClass(int32_t skillId, int32_t lightClass) { lightness_[skillId] = lightClass; }
  // The name of light effect 1..120; empty today.
  std::string LightEffectName(int32_t /*number*/) const { return std::string(); }

  // The self-made arts, loaded in chunks of 2,700 records (a chunk that
  // comes before the ones below it leaves zeroed records between).
  static constexpr size_t kChunkRecords = 2700;
  // Chunk `chunk` (0 for the first): the list takes the length chunk x
  // 2700 + the whole records of `data` and the records from that entry on.
  void LoadSelfMadeChunk(size_t chunk, const std::string& data);
  // One record added, or put over the record of its art id.
  void PutSelfMadeArt(const TSelfMadeArt& art);
  // The list is the first SelfMadeCount records of SelfMadeArts.
  std::vector<TSelfMadeArt> SelfMadeArts;
  size_t SelfMadeCount = 0;
  // The partner arts, at most 255.
  static constexpr size_t kMostPartnerArts = 255;
  std::vector<TPartnerArt> PartnerArts;

 private:
  std::map<int32_t, int32_t> lightness_;
};

extern LBW_KFManager* KFManager;
