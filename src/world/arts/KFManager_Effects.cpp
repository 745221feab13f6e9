// The skill catalogue's effects: the script and picture archives, the cache
// that turns a move code into an effect handle and an effect kind, the
// light effect built for a self-made art, and the effect speed.
#include <algorithm>
#include <cstdio>

#include "battle/model/TVH_Fight.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "session/TProgramSettings.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/LightSounds.h"
#include "world/arts/TROV_PureShow.h"
#include "world/arts/Tqo_CachePictures.h"

namespace kf_effects {

// The n-th script archive's file and its missing-file notice.
std::string ScriptArchiveName(int32_t n) {
  return n == 1 ? std::string("dat\\KKF.dat") : "dat\\KKF" + std::to_string(n) + ".dat";
}
std::string PictureArchiveName(int32_t n) {
  return n == 1 ? std::string("pic\\KongFu.mrg") : "pic\\KongFu" + std::to_string(n) + ".mrg";
}
std::string PictureArchiveNotice(int32_t n) {
  return n == 1 ? std::string("No Kongfu.mrg") : "No Kongfu" + std::to_string(n) + ".mrg";
}

// Opens an archive; in test mode a missing file is reported first. A
// missing archive reads as one without entries: it stays unopened, so
// nothing is written into the data folder for it.
std::unique_ptr<Tqo_MrgFile> OpenArchive(const std::string& name, const std::string& notice) {
  if (!platform::FileExists(DataPath(name))) {
    if (TestMode != 0) platform::host().MessageBox(notice, "", platform::MsgButtons::Ok);
    return nullptr;
  }
  return std::make_unique<Tqo_MrgFile>(name);
}

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The frames a light stage of picture `number` (1000 + the record's byte)
// plays. Pictures 1001..1080 are small squares of 6 frames, 1081..1208 big
// ones of 12; a byte outside (0, 209..255) plays 6 frames like the small.
int32_t LightStageFrames(int32_t number) { return In(number, 1081, 1208) ? 12 : 6; }

}  // namespace kf_effects

void LBW_KFManager::OpenEffectArchives() {
  using namespace kf_effects;
  for (int32_t n = 1; n <= kScriptArchives; ++n) {
    const std::string name = ScriptArchiveName(n);
    scriptArchives_[static_cast<size_t>(n - 1)] = OpenArchive(name, "No " + name.substr(4));
  }
  for (int32_t n = 1; n <= kPictureArchives; ++n)
    pictureArchives_[static_cast<size_t>(n - 1)] = OpenArchive(PictureArchiveName(n), PictureArchiveNotice(n));
  CurrentArchive = 1;
}

Tqo_MrgFile* LBW_KFManager::ScriptArchive(int32_t n) const {
  if (n < 1 || n > kScriptArchives) return nullptr;
  return scriptArchives_[static_cast<size_t>(n - 1)].get();
}

Tqo_MrgFile* LBW_KFManager::PictureArchive(int32_t n) const {
  if (n < 1 || n > kPictureArchives) return nullptr;
  return pictureArchives_[static_cast<size_t>(n - 1)].get();
}

LBW_KFHandle* LBW_KFManager::Handle(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= handles_.size()) return nullptr;
  return handles_[static_cast<size_t>(index)].get();
}

int32_t LBW_KFManager::EffectHandleCount() const {
  return static_cast<int32_t>(std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return h != nullptr; }));
}

int32_t LBW_KFManager::EffectEntryCode(int32_t code) {
  using kf_effects::In;
  if (code >= 999999) return code;
  if (In(code, 110800, 110810)) return 110705;
  if (code == 151105 || code == 151106) return 151107;
  // The table sends the moves of skill 1905 to "801001"; 1915's moves keep
  // their own entries.
  if (In(code, 190500, 190510)) return 801001;
  if (In(code, 330700, 330710)) return 800901;
  if (In(code, 360900, 360910)) return 360800;
  if (In(code, 382900, 382910)) return 801001;
  return code;
}

int32_t LBW_KFManager::KindOfType(int32_t scriptType, int32_t kind) {
  switch (scriptType) {
    case 0: return 4;
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: return 3;
    case 6: case 9: case 98: return 5;
    case 7: return 6;
    case 8: return 0;
    case 10: return 9;
    case 11: return 10;
    case 12: return 11;
    case 13: return 12;
    case 99: return 8;
    default: return kind;
  }
}

int32_t LBW_KFManager::AdjustEffectKind(int32_t code, int32_t kind) const {
  const int32_t s = code / 100;
  switch (s) {
    case 1334: case 1337: case 1338: case 1339: case 2129: case 2130: case 2212: case 2727: return 10;
    case 1511: return 5;
    case 2230: case 3937: return 4;
    case 3942: return 1;
    case 5527:
    case 5528: {
      const int32_t level = OwnSkillLevel(s);
      if (level >= 200) return 0;
      if (level >= 180) return 10;
      if (level >= 1) return 9;
      return kind;  // not learned
    }
    default: return kind;
  }
}

int32_t LBW_KFManager::BattleAdjustedKind(int32_t code, int32_t scriptType, int32_t kind) const {
  if (!VH_Fight) return kind;
  // The level of the skill the own fighter is using in the battle.
  const int32_t level = VH_Fight->sideA[0].actionParam;
  const int32_t s = code / 100;
  if (level >= 50 && (s == 1915 || s == 3314) && scriptType == 10) kind = 10;
  if (level >= 200 && s == 5507 && scriptType == 4) kind = 0;
  return kind;
}

int32_t LBW_KFManager::FindOrAddEffect(int32_t code, int32_t key2, int32_t key3) {
  const int32_t n = effectRing_;
  // Once the cache is well filled a move is found by its code alone, so a
  // long battle does not fill it with one move per owner; 801401 keeps its
  // keys.
  const bool codeAlone = n > kCodeAloneAfter && code != kKeyedAlways;
  for (int32_t i = 0; i < n; ++i) {
    const TEffectCacheEntry& e = effectCache_[static_cast<size_t>(i)];
    if (e.Move != code) continue;
    if (codeAlone || (e.Key2 == key2 && e.Key3 == key3)) return i;
  }
  effectCache_[static_cast<size_t>(n)] = {code, key2, -1, key3};
  lastAppended_ = n;
  effectRing_ = n + 1 == kEffectRing ? 0 : n + 1;
  return -1;
}

LBW_KFHandle& LBW_KFManager::NewHandle(int32_t entry) {
  if (handles_.size() <= static_cast<size_t>(entry)) handles_.resize(static_cast<size_t>(entry) + 1);
  // The handle lives with its cache entry: an entry the ring writes again
  // frees the handle of the move it held before.
  auto& slot = handles_[static_cast<size_t>(entry)];
  slot = std::make_unique<LBW_KFHandle>();
  return *slot;
}

int32_t LBW_KFManager::LoadMoveEffect(int32_t moveCode, int32_t& kind, int32_t key2, int32_t key3) {
  LastEffectLoad = {moveCode, key2};
  const std::string name = std::to_string(EffectEntryCode(moveCode));
  const int32_t found = FindOrAddEffect(moveCode, key2, key3);
  PureShowPanel();
  if (found >= 0) {
    const int32_t type = effectCache_[static_cast<size_t>(found)].ScriptType;
    kind = AdjustEffectKind(moveCode, BattleAdjustedKind(moveCode, type, KindOfType(type, kind)));
    return found;
  }
  const int32_t entry = lastAppended_;
  TEffectCacheEntry& cached = effectCache_[static_cast<size_t>(entry)];
  LBW_KFHandle& handle = NewHandle(entry);
  if (moveCode > 999999) {
    CurrentArchive = kLightArchive;
    BuildLightEffect(handle, moveCode / 100);
    cached.ScriptType = handle.ScriptType;
    kind = KindOfType(cached.ScriptType, kind);
    return entry;
  }
  int32_t archive = 0, index = -1;
  for (int32_t n = kScriptArchives; n >= 1 && index < 0; --n) {
    Tqo_MrgFile* a = ScriptArchive(n);
    if (a && (index = a->IndexOf(name)) >= 0) archive = n;
  }
  // A move no archive holds plays the first script of "dat\KKF.dat".
  if (index < 0) archive = 1, index = 0;
  CurrentArchive = archive;
  if (Tqo_MrgFile* a = ScriptArchive(archive); a && index < a->Count()) {
    handle.Load(*a, index, name);
    ++ScriptReads;
    cached.ScriptType = handle.ScriptType;
  } else {
    // No script could be read at all (the archives are missing): the
    // handle stays empty and the move keeps the caller's kind.
    handle.ForcedShow = LBW_KFHandle::IsForcedEffect(name) ? 1 : 0;
  }
  kind = AdjustEffectKind(moveCode, BattleAdjustedKind(moveCode, cached.ScriptType, KindOfType(cached.ScriptType, kind)));
  return entry;
}

void LBW_KFManager::ClearEffects() {
  effectCache_.fill(TEffectCacheEntry{});
  effectRing_ = 0;
  lastAppended_ = -1;
  handles_.clear();
  if (CachePictures) CachePictures->Clear();
}

void LBW_KFManager::LightPictureNames(int32_t skillId, int32_t group, std::array<std::string, 4>& names) const {
  const TSelfMadeArt* art = group >= 1 && group <= kGroups ? FindGroupArt(group, skillId) : FindOwnArt(skillId);
  if (!art) return;
  for (size_t n = 0; n < names.size(); ++n) {
    char text[8];
    std::snprintf(text, sizeof text, "1%.3d", art->Lights[n]);
    names[n] = text;
  }
}

void LBW_KFManager::BuildLightEffect(LBW_KFHandle& h, int32_t skillId) {
  using namespace kf_effects;
  h.Header = {};
  std::array<std::string, 4> names;
  LightPictureNames(skillId, 0, names);
  h.ScriptType = OwnSkillLevel(skillId) >= 50 ? 99 : 98;
  std::array<int32_t, 5> starts{};  // each stage's first frame, then the total
  for (size_t n = 0; n < names.size(); ++n) {
    int32_t number = 0;
    if (!names[n].empty()) number = std::stoi(names[n]);
    starts[n + 1] = starts[n] + LightStageFrames(number);
  }
  const int32_t total = starts[4];
  h.TotalFrames = total;
  h.LoopStart = static_cast<uint8_t>(total);
  h.LastFrame = static_cast<uint8_t>(total - 1);
  h.Pages.assign(static_cast<size_t>(total), EffectPage{});
  for (size_t stage = 0; stage < names.size(); ++stage) {
    const int32_t square = names[stage] == "1016" ? 348 : 350;
    for (int32_t i = starts[stage]; i < starts[stage + 1]; ++i) {
      const int32_t q = i - starts[stage];
      EffectLayer layer;
      layer.Dx = -1;
      layer.Dy = 9;
      layer.BoundFlag = 1;
      layer.Name = names[stage];
      layer.Slot = 0;
      layer.Unread = 1;
      layer.Left = 0;
      layer.Top = q * square;
      layer.Right = square;
      layer.Bottom = q * square + square - 1;
      EffectPage& page = h.Pages[static_cast<size_t>(i)];
      page.Layers.push_back(layer);
      page.LayerCount = 1;
    }
  }
  h.FrameTime = 25;
  const TSelfMadeArt* art = FindOwnArt(skillId);
  if (art) h.Sound1 = h.Sound2 = LightSoundFile(art->Sound);
  h.PreparePictures();
}

void LBW_KFManager::SetEffectSpeed(int32_t fighterId) {
  if (fighterId > 0 && fighterId == EffectStatusOwner) {
    for (const TEffectSpeedStatus& status : EffectStatuses) {
      if (status.FighterId != fighterId || status.Code != 3004) continue;
      const uint16_t v = status.Value;
      if (v < 20) EffectSpeedFactor = 10;
      else if (v < 40) EffectSpeedFactor = 9;
      else if (v < 60) EffectSpeedFactor = 8;
      else if (v < 80) EffectSpeedFactor = 6;
      else if (v < 100) EffectSpeedFactor = 4;
      else if (v < 300) EffectSpeedFactor = 2;
      else if (v <= 600) EffectSpeedFactor = 0;
      // Above 600 the factor stays as it was.
      return;
    }
  }
  EffectSpeedFactor = 10;
}
