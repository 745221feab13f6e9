#include "world/trade/ItemMallData.h"

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "platform/Files.h"
#include "world/role/TRole_SyncInfo.h"

std::vector<TFal_Bulletin> MallBulletins;

namespace item_mall_data {
constexpr int64_t kFileLimit = 4 * 1024 * 1024;
constexpr std::string_view kStartMark = "公告项目";

// Field n (from 1) of a line split at TAB; empty when absent.
std::string_view TabField(std::string_view line, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) return {};
    start = tab + 1;
  }
  const size_t end = line.find('\t', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The length of the longest head of `text` of at most `n` bytes that ends
// on a character boundary.
size_t CutLength(std::string_view text, size_t n) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (i + step > n) break;
    i += step;
  }
  return i;
}
}  // namespace item_mall_data

std::vector<TFal_Bulletin> ParseMallBulletins(std::string_view content) {
  using namespace item_mall_data;
  std::vector<TFal_Bulletin> list;
  bool started = false, droppedEntries = false, droppedLines = false;
  TFal_Bulletin* current = nullptr;
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.find(kStartMark) != std::string_view::npos) {
      started = true;
      list.clear();
      current = nullptr;
      continue;
    }
    if (!started) continue;
    const std::string_view first = TabField(line, 1);
    if (!first.empty()) {
      if (list.size() >= kMaxBulletins) {
        droppedEntries = true;
        current = nullptr;
        continue;
      }
      const std::string_view title = TabField(line, 2);
      list.push_back({std::string(title.substr(0, CutLength(title, kTitleBytes))), {}});
      current = &list.back();
    }
    if (!current) continue;
    std::string_view text = TabField(line, 3);
    while (!text.empty()) {
      const size_t piece = CutLength(text, kLineBytes);
      if (current->Lines.size() >= kMaxLinesPerBulletin) {
        droppedLines = true;
        break;
      }
      current->Lines.emplace_back(text.substr(0, piece));
      text.remove_prefix(piece);
    }
  }
  if (droppedEntries) WriteErrorLog("mall bulletins: entries beyond " + std::to_string(kMaxBulletins) + " dropped");
  if (droppedLines) WriteErrorLog("mall bulletins: text lines beyond " + std::to_string(kMaxLinesPerBulletin) +
                                  " of an entry dropped");
  return list;
}

bool LoadMallBulletins(const std::string& fileName) {
  if (!platform::FileExists(fileName)) return false;
  std::string data, fault;
  if (!platform::ReadBoundedFile(fileName, item_mall_data::kFileLimit, data, fault)) {
    WriteErrorLog("the mall bulletin file " + fault);
    return false;
  }
  MallBulletins = ParseMallBulletins(data);
  return true;
}

std::optional<TCatalogueSpot> FindCatalogueItem(uint16_t itemId) {
  if (itemId == 0) return std::nullopt;
  for (size_t b = 0; b < BracketList.size(); ++b) {
    const TFal_Bracket& bracket = BracketList[b];
    for (size_t s = 0; s < bracket.Series.size(); ++s) {
      const TFal_Series& series = bracket.Series[s];
      for (size_t i = 0; i < series.Entries.size(); ++i)
        if (series.Entries[i].first == itemId) return TCatalogueSpot{b, s, i, series.Entries[i].second};
    }
  }
  return std::nullopt;
}
