#include "battle/model/BattleButtonFiles.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_button_files {

constexpr const char* kDefaultLayout = "FightDat\\Button.dat";
constexpr const char* kDefinedLayout = "FightDat\\BtDefine.dat";
constexpr int32_t kFirstGroupButton = 22, kLastGroupButton = 25, kGroupBarButton = 26;
constexpr int32_t kPeaceButton = 34, kFirstSpecialButton = 30, kLastSpecialButton = 33;

int32_t ReadInt32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

void AppendInt32(std::string& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The path of a layout file under the battle controller's data folder.
std::string LayoutPath(const std::string& name) {
  const std::string folder = VH && !VH->dataFolder.empty() ? VH->dataFolder : DataFolder();
  return platform::JoinPath(folder, platform::NormalizePath(name));
}

enum class ReadResult : uint8_t { Missing, Read, Failed };

// Reads a layout file into `records`.
ReadResult ReadLayout(const std::string& name, std::vector<TButtonPlace>& records) {
  records.clear();
  std::string found;
  if (!platform::FindFile(LayoutPath(name), found)) return ReadResult::Missing;
  std::string bytes, fault;
  constexpr int64_t kMostBytes = static_cast<int64_t>(kButtonLayoutRecords * kButtonLayoutRecordBytes);
  if (!platform::ReadBoundedFile(found, kMostBytes, bytes, fault)) {
    WriteErrorLog(name + " " + fault);
    return ReadResult::Failed;
  }
  if (!DecodeButtonLayout(bytes, records)) {
    WriteErrorLog(name + " holds more than 35 records");
    return ReadResult::Failed;
  }
  return ReadResult::Read;
}

// Record i places button i; with `ownerId` the records after record 0 are
// read only when record 0 names that character.
void ApplyLayout(TVH_Fight& f, const std::vector<TButtonPlace>& records, const int32_t* ownerId) {
  for (size_t i = 0; i < records.size() && i < f.buttons.size(); ++i) {
    f.buttons[i].x = records[i].x;
    f.buttons[i].y = records[i].y;
    if (i == 0 && ownerId && records[0].x != *ownerId) break;
  }
}

// Buttons 22..25 all at x 0, or all at the character id (a layout that
// never placed them), get the group row and button 26 its bar.
void ApplyGroupDefaults(TVH_Fight& f, int32_t ownId) {
  bool allZero = true, allOwn = true;
  for (int32_t b = kFirstGroupButton; b <= kLastGroupButton; ++b) {
    allZero = allZero && f.buttons[static_cast<size_t>(b)].x == 0;
    allOwn = allOwn && f.buttons[static_cast<size_t>(b)].x == ownId;
  }
  if (!allZero && !allOwn) return;
  for (int32_t k = 0; k <= kLastGroupButton - kFirstGroupButton; ++k) {
    TableStructure& b = f.buttons[static_cast<size_t>(kFirstGroupButton + k)];
    b.x = 30 + 40 * k;
    b.y = 400;
  }
  f.buttons[kGroupBarButton].x = 15;
  f.buttons[kGroupBarButton].y = 440;
}

}  // namespace battle_button_files

std::string ButtonLayoutFileName(int32_t characterId) { return "prlfile\\Btn" + std::to_string(characterId) + ".prl"; }

bool DecodeButtonLayout(const std::string& bytes, std::vector<TButtonPlace>& records) {
  records.clear();
  if (bytes.size() > kButtonLayoutRecords * kButtonLayoutRecordBytes) return false;
  const size_t count = bytes.size() / kButtonLayoutRecordBytes;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * kButtonLayoutRecordBytes;
    records.push_back({battle_button_files::ReadInt32(bytes, at), battle_button_files::ReadInt32(bytes, at + 4)});
  }
  return true;
}

std::string EncodeButtonLayout(const std::vector<TButtonPlace>& records) {
  std::string out;
  out.reserve(kButtonLayoutRecords * kButtonLayoutRecordBytes);
  for (size_t i = 0; i < records.size() && i < static_cast<size_t>(kButtonLayoutRecords); ++i) {
    battle_button_files::AppendInt32(out, records[i].x);
    battle_button_files::AppendInt32(out, records[i].y);
  }
  return out;
}

void TVH_Fight::LoadBattleButtons() {
  using namespace battle_button_files;
  const int32_t ownId = OwnManId();
  const std::string ownFile = ButtonLayoutFileName(ownId);
  std::vector<TButtonPlace> records;
  // The character's own layout, else the default one; a damaged file is
  // passed over.
  ReadResult own = ReadLayout(ownFile, records);
  const bool ownExists = own != ReadResult::Missing;
  if (own == ReadResult::Missing) own = ReadLayout(kDefaultLayout, records);
  if (own == ReadResult::Read) ApplyLayout(*this, records, &ownId);
  ApplyGroupDefaults(*this, ownId);
  // No layout of this character: the defined layout, every record of it.
  if (buttons[0].x != ownId) {
    const ReadResult defined = ReadLayout(kDefinedLayout, records);
    if (defined == ReadResult::Failed) {
      platform::host().MessageBox("BtDefine.dat Error", "", platform::MsgButtons::Ok);
    } else if (defined == ReadResult::Read) {
      ApplyLayout(*this, records, nullptr);
      ApplyGroupDefaults(*this, ownId);
      if (buttons[kPeaceButton].x == 0) {
        buttons[kPeaceButton].x = 700;
        buttons[kPeaceButton].y = 370;
      }
      for (int32_t k = 0; k <= kLastSpecialButton - kFirstSpecialButton; ++k) {
        TableStructure& b = buttons[static_cast<size_t>(kFirstSpecialButton + k)];
        if (b.x != 0) continue;
        b.x = 50 + 44 * k;
        b.y = 15;
      }
    }
  }
  if (!ownExists) SaveBattleButtons();
}

void TVH_Fight::SaveBattleButtons() {
  const std::string path = battle_button_files::LayoutPath(ButtonLayoutFileName(OwnManId()));
  std::vector<TButtonPlace> records(kButtonLayoutRecords);
  for (size_t i = 0; i < records.size(); ++i) records[i] = {buttons[i].x, buttons[i].y};
  records[0].x = sideA[0].fighterId;
  const std::string target = platform::ResolvePath(path);
  const size_t slash = target.rfind('/');
  if (slash != std::string::npos) platform::CreateDirectories(target.substr(0, slash));
  // Written whole or not at all: a failed save keeps the old layout.
  if (!platform::WriteFileAtomic(target, EncodeButtonLayout(records)))
    WriteErrorLog("the button layout " + target + " cannot be written");
}
