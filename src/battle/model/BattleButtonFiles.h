#pragma once
// The layout files of the battle's command buttons (docs/formats.md
// "Command-button layout files"): "prlfile\Btn<character id>.prl", which the
// client writes for each character, and the two default layouts
// "FightDat\Button.dat" and "FightDat\BtDefine.dat". A layout is up to 35
// records of two 32-bit signed little-endian values, x then y: record i
// places button i; record 0's x names the character the layout belongs to.
// TVH_Fight reads and writes them (LoadBattleButtons, SaveBattleButtons).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TButtonPlace {
  int32_t x = 0, y = 0;
  bool operator==(const TButtonPlace&) const = default;
};

constexpr int kButtonLayoutRecords = 35;
constexpr size_t kButtonLayoutRecordBytes = 8;

// The layout file of a character: "prlfile\Btn" + the id in decimal + ".prl".
std::string ButtonLayoutFileName(int32_t characterId);

// The records of a layout file's bytes, whole records only (a last record
// cut short is not read). False, with no records, for a file longer than 35
// records: such a file is damaged.
bool DecodeButtonLayout(const std::string& bytes, std::vector<TButtonPlace>& records);
// The bytes of a layout of up to 35 records (more are not written).
std::string EncodeButtonLayout(const std::vector<TButtonPlace>& records);
