#pragma once
// The item mall's data beside its window: the bulletins of the bulletin
// page (read from "dat\GenBulletin.dat") and the look-up of an item in the
// catalogue the server sent (BracketList of world/role/TRole_SyncInfo.h).
//
// Bulletin file (GB text, one record a line, CR LF or LF): empty lines are
// skipped; lines before the first line containing "公告项目" are ignored,
// and every such line starts the entries over. Every other line is split
// at TAB characters into fields 1, 2 and 3 (a missing field is empty). A
// non-empty field 1 begins a new entry whose title is field 2, cut to 60
// bytes; field 3 is cut from its start into pieces of 38 bytes, each the
// next text line of the current entry, so a line with an empty field 1
// continues the entry above it. Text before the first entry is ignored.
// Cuts never split a double-byte character (such a piece holds one byte
// less).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TFal_Bulletin {
  std::string Title;               // at most 60 bytes
  std::vector<std::string> Lines;  // each at most 38 bytes
};

extern std::vector<TFal_Bulletin> MallBulletins;

namespace item_mall_data {
constexpr size_t kTitleBytes = 60;
constexpr size_t kLineBytes = 38;
// Bulletin entries and text lines kept from one file; more are dropped
// (logged), so a huge file cannot exhaust memory.
constexpr size_t kMaxBulletins = 1000;
constexpr size_t kMaxLinesPerBulletin = 200;
}  // namespace item_mall_data

// The bulletins of a bulletin file's content.
std::vector<TFal_Bulletin> ParseMallBulletins(std::string_view content);
// Replaces MallBulletins with the file's bulletins; false (the list kept)
// when the file cannot be read.
bool LoadMallBulletins(const std::string& fileName);

// Where an item stands in the catalogue: bracket, series and item index
// (all from 0).
struct TCatalogueSpot {
  size_t Bracket = 0;
  size_t Series = 0;
  size_t Item = 0;
  uint16_t Price = 0;
};
// The first item with that id, walking brackets, series and items in
// order; none for id 0 or an id the catalogue does not hold.
std::optional<TCatalogueSpot> FindCatalogueItem(uint16_t itemId);
