#pragma once
// The flashing pictures: the light effects a map character wears. Their
// definitions come from "dat\SingleFlashPic.dat" (layout in docs/formats.md),
// read once when the world is made; the frame strip of a definition is
// loaded on its first start and shared by every character that shows it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Mem8bit;

// One definition record of the file.
struct TSingleFlashPicDef {
  static constexpr size_t kRecordSize = 283;
  int32_t Id = 0;
  uint8_t Enabled = 0;
  std::string Archive;      // relative to the data folder
  std::string PictureName;  // entry of that archive
  uint8_t Kind = 0;         // 1: frame strip drawn additively
  uint16_t FirstFrame = 0;
  uint16_t Interval = 0;    // ms per frame
  uint8_t SizeSource = 0;   // 0: the picture's two further header values, 1: the fields below
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  uint8_t AnchorMode = 0;   // 1: offset from the point, 2: centred on it
  int32_t AnchorX = 0;
  int32_t AnchorY = 0;
  uint8_t BattlePlacement = 0;  // scene mode 2: 0 none, 1 add, 2 place
  int32_t BattleX = 0;
  int32_t BattleY = 0;
  uint8_t TilePlacement = 0;    // scene mode 0: 0 none, 1 add, 2 place
  int32_t TileX = 0;
  int32_t TileY = 0;
  std::string Name;  // display name

  // Decodes one 283-byte record; the length-prefixed strings are held to
  // their fields.
  static TSingleFlashPicDef Decode(const uint8_t* record);
};

// The loaded frames of one definition.
struct TSingleFlashPicMem {
  TSingleFlashPicMem();
  ~TSingleFlashPicMem();
  const TSingleFlashPicDef* Definition = nullptr;
  std::unique_ptr<Tqo_Mem8bit> Picture;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t FrameCount = 0;
  uint8_t Layout = 0;  // 1: side by side, 2: one under another
};

class TFlashPicManager {
 public:
  static constexpr const char* kDefinitionFile = "dat\\SingleFlashPic.dat";

  TFlashPicManager();
  ~TFlashPicManager();
  TFlashPicManager(const TFlashPicManager&) = delete;
  TFlashPicManager& operator=(const TFlashPicManager&) = delete;

  // Reads the definition file once (a missing file leaves no effects).
  void Load();
  bool Loaded = false;
  // Reads the definitions from the file's bytes: an int32 count, then the
  // records; a file shorter than its count keeps its whole records.
  void LoadDefinitions(const std::string& bytes);
  // The first definition of the id, nullptr when none.
  const TSingleFlashPicDef* FindDefinition(int32_t id) const;
  // The frames of the definition, loaded on first request; nullptr when the
  // definition is missing, not of kind 1, its id lies outside 1..count (its
  // slot is id - 1), or its picture is unusable (no pixels, a frame size of
  // 0 or less).
  TSingleFlashPicMem* GetFrames(int32_t id);
  int32_t Count() const { return static_cast<int32_t>(definitions_.size()); }

 private:
  TSingleFlashPicMem* FindLoadedFrames(int32_t id) const;
  TSingleFlashPicMem* LoadFrames(const TSingleFlashPicDef& def);
  std::vector<std::unique_ptr<TSingleFlashPicDef>> definitions_;
  std::vector<std::unique_ptr<TSingleFlashPicMem>> frames_;
};

extern TFlashPicManager* FlashPicManager;
