#pragma once
// The effect table of "dat\Effect.dat": what each timed effect is called,
// its type and the conditions of its use, looked up by effect id.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kEffectRecordSize = 1957;

// One effect record. The file holds the id, type, name and the four texts;
// the loader parses each text ("name:value;name:value;...") into its list
// of up to 8 (kind, value) entries.
struct TEffectRecord {
  enum Offset : size_t {
    kEffectId = 0,      // int32
    kEffectType = 4,    // int32
    kEffectName = 8,    // short string, 644 bytes
    kStartText = 396,   // short string, 256 bytes, inside the name's field
    kCondText = 652,    // short string, 261 bytes
    kText2 = 913,       // short string, 256 bytes
    kText3 = 1169,
    kText4 = 1425,
    kCondCount = 1681,  // four int32 counts
    kCondList = 1697,   // 8 x (int32 kind, int32 value)
    kList2 = 1761,
    kList3 = 1829,
    kList4 = 1893,
  };
  uint8_t Bytes[kEffectRecordSize];

  int32_t EffectId() const;
  int32_t EffectType() const;
  std::string EffectName() const;
  // The notice shown when the effect starts; it lies past the longest name
  // a length byte allows, in the tail of the name's field.
  std::string StartText() const;
  // List 0 is CondList, 1..3 are List2..List4.
  int32_t ListCount(int list) const;
  int32_t ListKind(int list, int entry) const;
  int32_t ListValue(int list, int entry) const;
};

class TEffectTBManager {
 public:
  // False when the file does not exist; otherwise reads the records (a file
  // shorter than its count says keeps the whole records it holds and logs
  // the fault), parses their texts and answers true.
  bool Load(const std::string& fileName);
  // The first record with that id, nullptr when none.
  const TEffectRecord* FindById(int32_t id) const;
  // The kind 0..28 of an effect kind name, 0 for a name not in the list.
  static int KindOfName(const std::string& name);
  size_t Count() const { return records_.size(); }

 private:
  std::vector<TEffectRecord> records_;
};

extern TEffectTBManager* EffectTBManager;
