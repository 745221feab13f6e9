// The command-button layout files on arbitrary bytes: the input's first
// byte is the war kind, then come the character's layout
// "prlfile\Btn7.prl", "FightDat\Button.dat" and "FightDat\BtDefine.dat" in
// that order, each a 16-bit little-endian length and that many bytes (as
// many as remain); a file the input does not reach is absent. Each input
// sets up a new battle model (the own character 7 in side-A slot 0) and its
// command buttons. Afterwards: a layout file that was there is unchanged;
// a missing one was written whole (35 records, record 0 naming fighter 7,
// the others the buttons' places); "BtDefine.dat Error" shows only for a
// defined layout of more than 35 records; and a defined layout that was
// read leaves no special command or the peace button at x 0.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "battle/model/BattleButtonFiles.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_buttons_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
constexpr size_t kLayoutBytes = kButtonLayoutRecords * kButtonLayoutRecordBytes;
constexpr const char* kFiles[3] = {"prlfile/Btn7.prl", "FightDat/Button.dat", "FightDat/BtDefine.dat"};

std::vector<std::string> gPaths;

uint64_t MakeOnce() {
  MakeFuzzWorld("buttons");
  platform::CreateDirectories(DataPath("prlfile"));
  platform::CreateDirectories(DataPath("FightDat"));
  for (const char* name : kFiles) gPaths.push_back(DataPath(name));
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  return StageLifetime().Mark();
}

// Puts the input's files in place (plain writes: their paths are exact);
// answers which were there and their bytes.
void PlaceFiles(const uint8_t* data, size_t size, size_t pos, bool (&present)[3], std::string (&bytes)[3]) {
  for (size_t i = 0; i < 3; ++i) {
    present[i] = pos + 2 <= size;
    bytes[i].clear();
    if (!present[i]) {
      std::remove(gPaths[i].c_str());
      continue;
    }
    size_t n = data[pos] | data[pos + 1] << 8;
    pos += 2;
    if (n > size - pos) n = size - pos;
    bytes[i].assign(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    const int fd = ::open(gPaths[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0);
    for (size_t done = 0; done < n;) {
      const ssize_t wrote = ::write(fd, bytes[i].data() + done, n - done);
      Check(wrote > 0);
      done += static_cast<size_t>(wrote);
    }
    ::close(fd);
  }
}

}  // namespace battle_buttons_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_buttons_fuzz;
  static const uint64_t mark = z::MakeOnce();
  if (size == 0) return 0;
  bool present[3];
  std::string bytes[3];
  z::PlaceFiles(data, size, 1, present, bytes);
  platform::headless().ClearMessageBoxes();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  f.warKind = data[0];
  f.sideA[0].fighterId = z::kOwnId;
  f.InitCommandButtons();

  // The character's file: kept as it was, or written whole.
  std::string own;
  z::Check(platform::ReadWholeFile(z::gPaths[0], own));
  if (present[0]) {
    z::Check(own == bytes[0]);
  } else {
    std::vector<TButtonPlace> records;
    z::Check(own.size() == z::kLayoutBytes && DecodeButtonLayout(own, records));
    z::Check(records[0].x == z::kOwnId && records[0].y == f.buttons[0].y);
    for (size_t i = 1; i < records.size(); ++i) z::Check(records[i].x == f.buttons[i].x && records[i].y == f.buttons[i].y);
  }
  const bool definedDamaged = present[2] && bytes[2].size() > z::kLayoutBytes;
  const auto& boxes = platform::headless().MessageBoxes();
  z::Check(boxes.size() <= 1);
  if (!definedDamaged) z::Check(boxes.empty());
  if (!boxes.empty()) z::Check(boxes[0].text == "BtDefine.dat Error");
  // The defined layout was read: the special commands and the peace
  // button have a place.
  const bool ownTaken = f.buttons[0].x == z::kOwnId;
  if (present[2] && !definedDamaged && !ownTaken) {
    for (size_t b = 30; b <= 34; ++b) z::Check(f.buttons[b].x != 0);
  }
  StageLifetime().EndAfter(mark);
  return 0;
}
