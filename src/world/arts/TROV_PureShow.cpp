#include "world/arts/TROV_PureShow.h"

#include <algorithm>
#include <array>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "text/StringTables.h"
#include "world/arts/LBW_KFManager.h"

TROV_PureShow* ROV_PureShow = nullptr;

namespace {

constexpr std::array<const char*, 9> kSkillArchives = {
    "pic\\KongFu2.mrg", "pic\\KongFu9.mrg", "pic\\KongFu8.mrg", "pic\\KongFu7.mrg", "pic\\KongFu6.mrg",
    "pic\\KongFu5.mrg", "pic\\KongFu4.mrg", "pic\\KongFu3.mrg", "pic\\KongFu.mrg"};
constexpr int32_t kFrameSide = 150;
constexpr uint32_t kFrameMs = 20;
constexpr uint8_t kPureShowKeyed = 1;
constexpr int32_t kTextLineHeight = 100, kPureShowTextWrap = 200;
constexpr int32_t kPictureKind = 43;

bool PureShowInRange(int32_t v, int32_t from, int32_t to) { return v >= from && v <= to; }

bool ArtShows(int32_t kind) { return PureShowInRange(kind, 17, 19) || PureShowInRange(kind, 21, 42) || PureShowInRange(kind, 59, 62); }
bool InnerShows(int32_t kind) { return PureShowInRange(kind, 34, 43) || kind == 73; }

// The colour of frame f: black at 1, 5, 9, 13, 17, white after them, then
// the third colour, the last one otherwise.
uint16_t FrameColour(int32_t f, uint16_t third, uint16_t other) {
  if (f >= 1 && f <= 17 && (f - 1) % 4 == 0) return 0x0000;
  if (f >= 2 && f <= 14 && (f - 2) % 4 == 0) return 0xFFFF;
  if (f >= 3 && f <= 15 && (f - 3) % 4 == 0) return third;
  return other;
}

}  // namespace

TMyImage1::TMyImage1(const std::string& name) {
  for (const char* archiveName : kSkillArchives) {
    // A missing archive is skipped (opening one would make it).
    if (!platform::FileExists(platform::JoinPath(DataFolder(), platform::NormalizePath(archiveName)))) continue;
    Tqo_MrgFile archive(archiveName);
    if (!archive.Contains(name)) continue;
    Picture = Tqo_Mem8bit::FromMrg(archive, name);
    if (Picture) return;
  }
}

TMyImage1::~TMyImage1() = default;

TROV_PureShow::TROV_PureShow() = default;
TROV_PureShow::~TROV_PureShow() = default;

void TROV_PureShow::Release() { FreeGlobal(&ROV_PureShow); }

TROV_PureShow* PureShowPanel() {
  if (!ROV_PureShow && KFManager) CreateGlobal(ProgramLifetime(), ROV_PureShow, "ROV_PureShow");
  return ROV_PureShow;
}

std::string TROV_PureShow::KindName(int32_t kind) {
  int32_t entry = -1;
  if (PureShowInRange(kind, 17, 31)) entry = kind - 17;
  else if (kind == 32) entry = 15;
  else if (kind == 33) entry = 16;
  else if (kind == 60) entry = 17;
  else if (kind == 59) entry = 18;
  else if (kind == 61) entry = 19;
  else if (kind == 62) entry = 20;
  return entry < 0 ? std::string() : SpecialArtShowName(entry);
}

bool TROV_PureShow::IsListed(int32_t id) const {
  if (!KFManager) return false;
  return std::any_of(KFManager->ShowTable.begin(), KFManager->ShowTable.end(),
                     [id](const LBW_KFManager::TShowEntry& e) { return e.FighterId == id; });
}

void TROV_PureShow::AddEntry(int32_t id) {
  if (!KFManager) return;
  for (LBW_KFManager::TShowEntry& e : KFManager->ShowTable)
    if (e.FighterId == 0) {
      e.FighterId = id;
      e.Frame = 0;
      return;
    }
}

void TROV_PureShow::StepFrame(int32_t mode, int32_t entry) {
  Watch.Mark();
  if (mode != 2 || !KFManager || entry < 0 || entry >= LBW_KFManager::kShowEntries) return;
  int32_t& frame = KFManager->ShowTable[static_cast<size_t>(entry)].Frame;
  Image.Rect = Rect(0, kFrameSide * frame, kFrameSide, kFrameSide * frame + kFrameSide - 1);
  if (Watch.Expired(kFrameMs)) ++frame;
}

void TROV_PureShow::DrawForFighter(int32_t mode, int32_t x, int32_t y, int32_t fighter, Tqo_PlainPic* target) {
  if (!VH_Fight || !KFManager || fighter < 0 || fighter >= TVH_Fight::kSideSlots) return;
  Human& h = VH_Fight->sideA[static_cast<size_t>(fighter)];
  // A fighter without an id could only take a free entry as its own.
  if (h.fighterId == 0 || !(ArtShows(h.hitEffectCode) || InnerShows(h.auraEffectCode))) return;
  if (!IsListed(h.fighterId)) AddEntry(h.fighterId);
  auto& table = KFManager->ShowTable;
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&h](const LBW_KFManager::TShowEntry& e) { return e.FighterId == h.fighterId; });
  if (found == table.end()) return;
  LBW_KFManager::TShowEntry& e = *found;
  const int32_t entry = static_cast<int32_t>(found - table.begin());

  Tqo_PlainPic screen;
  if (!target && platform::HostReady()) {
    screen.Attach(platform::host().BackBuffer());
    target = &screen;
  }
  const auto drawText = [&](int32_t tx, int32_t ty, const std::string& text, uint16_t colour) {
    if (target && ChineseText && !text.empty())
      ChineseText->DrawTextToPic(tx, ty, kPureShowKeyed, *target, text, kTextLineHeight, kPureShowTextWrap, 0, colour, 0);
  };
  const auto drawPicture = [&] {
    if (target && Image.Picture) target->DrawRectAdditive(x - 75, y - 120, kPureShowKeyed, Image.Rect, *Image.Picture);
  };

  // The last frame frees the entry and clears the kinds the show read.
  const auto ended = [&e](uint8_t& kind) {
    if (e.Frame != kLastFrame) return false;
    e.Frame = 0;
    e.FighterId = 0;
    kind = 0;
    return true;
  };
  if (mode == 2) {
    if (ended(h.hitEffectCode)) {
      h.ArtShowKind2 = 0;
      return;
    }
    StepFrame(2, entry);
    drawPicture();
    std::string text = KindName(h.hitEffectCode);
    if (text.empty()) text = KindName(h.ArtShowKind2);
    drawText(x - 35, y - 60, text, FrameColour(e.Frame, 0xFFE0, 0xF800));
  } else if (mode == 3 && InnerShows(h.auraEffectCode)) {
    if (ended(h.auraEffectCode)) {
      h.ArtShowKind2 = 0;
      return;
    }
    StepFrame(2, entry);
    if (h.auraEffectCode == kPictureKind) drawPicture();
    drawText(x - 35, y - 109, InnerArtShowName(h.auraEffectCode == 73 ? 11 : h.auraEffectCode - 34),
             FrameColour(e.Frame, 0xAD60, 0xA800));
  }
}

int32_t LastCharPos(const std::string& ch, const std::string& s) {
  if (ch.empty()) return 0;
  const size_t length = std::min<size_t>(s.size(), 255);
  int32_t found = 0;
  for (size_t i = 0; i + 1 < length; ++i)
    if (s[i] == ch[0]) found = static_cast<int32_t>(i + 1);
  return found;
}
