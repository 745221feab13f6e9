#pragma once
// The screenshot's information file: beside each picture the screenshot
// key saves, a ".psf" file of exactly 9,472 bytes (256 records of 37
// bytes, little-endian; layout, addends, masks and the bound of the
// per-file random value in docs/formats.md, "The screenshot information
// file") records the capture time, the game server's and this computer's
// addresses, the own position and the characters and NPCs in view, or the
// fighters of a battle. Its 32-bit values are scrambled with a random value
// r drawn per file and an addend and a mask per slot; names are stored with
// their bytes reversed, the first 24 bytes of the reversed text kept.
//
// Which records follow the five fixed ones depends on the scene mode and
// the kind the key passes (2 while a battle model exists, else 1):
// mode 2 with kind 2 the battle's fighters (the own fighter rewrites record
// 4 with its cell), mode 0 or mode 1 with kind 1 the characters and NPCs
// CollectVisible finds; any other case writes an empty file.
//
// The information file takes the picture's name with the file name's own
// extension replaced, so a folder whose name holds a "." never moves it
// elsewhere. A file that cannot be written is reported in the error log;
// the writer is released (Finish) whatever happened.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ROV_PhCamera {
 public:
  static constexpr size_t kRecords = 256, kRecordSize = 37, kFileSize = kRecords * kRecordSize;
  static constexpr size_t kNameBytes = 24;
  static constexpr int32_t kMaxCollected = 250;
  static constexpr int32_t kRandomBound = 4096;  // r is 0 .. kRandomBound - 1
  static constexpr int32_t kNpcIdBase = 100000000;
  static constexpr int32_t kHalfViewWidth = 400, kHalfViewHeight = 300;
  static constexpr uint32_t kSimplifiedCharacterSet = 202, kTraditionalCharacterSet = 193;
  // The addends E_1..E_8 and the masks M_1..M_8 of the eight scrambled slots.
  static const std::array<uint32_t, 8> kAddends;
  static const std::array<uint32_t, 8> kMasks;

  struct TEntry {
    int32_t Id = 0;
    int32_t X = 0, Y = 0;  // in the view
    std::string Name;
  };

  ROV_PhCamera() = default;

  // Writes the picture `picture` to `picturePath` and its information file
  // (kind 1 map, 2 battle; the capture time as days since 30 Dec 1899)
  // beside it as one file set, then Finish: after a kill both are there or
  // neither. True when both were written; when the set cannot be saved,
  // the picture is saved alone (logged).
  // Nothing of the writer may be used after the call when it is the
  // global PhCamera.
  bool WriteInfoFile(const std::string& picturePath, uint8_t kind, double captureTime, const std::string& picture);
  // The characters on the own map and the shown NPCs within 400 x 300
  // pixels of the own character (left and top edges inside), characters
  // first, at most 250 entries; `count` is the list's size.
  void CollectVisible(int32_t& count, std::vector<TEntry>& list) const;
  // Releases the global writer (when this is it) and clears the global.
  void Finish();

  // The information file's path: the picture path with its file name's
  // extension (from the file name's last ".") replaced by ".psf", or
  // ".psf" added when the file name has none. Cutting at the path's first
  // "." instead would, for a folder name with a dot, write the file outside
  // the picture's folder under another name, where nobody finds it beside
  // the picture.
  static std::string InfoFilePath(const std::string& picturePath);
  // The stored value of slot 1..8: (value + E_slot [+ r or r x r]) xor
  // M_slot, modulo 2^32; slot 1's value is r itself.
  static uint32_t Scramble(int32_t slot, uint32_t value, uint32_t r);
  // The stored name bytes: the text reversed, its first 24 bytes.
  static std::string StoredName(const std::string& text);

  // The block of the last WriteInfoFile (kFileSize bytes, or empty when
  // the mode wrote an empty file).
  std::string Block;

 private:
  void PutRecord(size_t record, uint32_t field1, uint32_t field2, uint32_t field3, const std::string& name);
  void PutEntry(size_t record, uint32_t r, const TEntry& entry);
  void FillBattleRecords(uint32_t r);
};

extern ROV_PhCamera* PhCamera;
