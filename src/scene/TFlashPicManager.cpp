#include "scene/TFlashPicManager.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"

TFlashPicManager* FlashPicManager = nullptr;

namespace {

// The file is small (a count and 283-byte records); anything larger than
// this many records is not a definition file.
constexpr int64_t kMaxDefinitions = 100000;

int32_t Int32At(const uint8_t* p) { return static_cast<int32_t>(Le32(p)); }

// A length-prefixed string stored in a field of `field` bytes: the length is
// held to the bytes the field has after its length byte.
std::string ShortString(const uint8_t* p, size_t field) {
  const size_t n = std::min<size_t>(p[0], field - 1);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

}  // namespace

TSingleFlashPicDef TSingleFlashPicDef::Decode(const uint8_t* r) {
  TSingleFlashPicDef d;
  d.Id = Int32At(r);
  d.Enabled = r[4];
  d.Archive = ShortString(r + 5, 51);
  d.PictureName = ShortString(r + 56, 51);
  d.Kind = r[107];
  d.FirstFrame = Le16(r + 114);
  d.Interval = Le16(r + 116);
  d.SizeSource = r[118];
  d.FrameWidth = Int32At(r + 119);
  d.FrameHeight = Int32At(r + 123);
  d.AnchorMode = r[127];
  d.AnchorX = Int32At(r + 128);
  d.AnchorY = Int32At(r + 132);
  d.BattlePlacement = r[136];
  d.BattleX = Int32At(r + 137);
  d.BattleY = Int32At(r + 141);
  d.TilePlacement = r[145];
  d.TileX = Int32At(r + 146);
  d.TileY = Int32At(r + 150);
  d.Name = ShortString(r + 154, 129);
  return d;
}

TSingleFlashPicMem::TSingleFlashPicMem() = default;
TSingleFlashPicMem::~TSingleFlashPicMem() = default;

TFlashPicManager::TFlashPicManager() = default;
TFlashPicManager::~TFlashPicManager() = default;

void TFlashPicManager::Load() {
  Loaded = true;
  const std::string path = DataPath(kDefinitionFile);
  if (!platform::FileExists(path)) return;
  std::string bytes, fault;
  if (!platform::ReadBoundedFile(path, 4 + kMaxDefinitions * TSingleFlashPicDef::kRecordSize, bytes, fault)) {
    WriteErrorLog("flashing pictures: " + fault);
    return;
  }
  LoadDefinitions(bytes);
}

void TFlashPicManager::LoadDefinitions(const std::string& bytes) {
  definitions_.clear();
  frames_.clear();
  if (bytes.size() < 4) return;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const int32_t count = Int32At(data);
  if (count <= 0) return;
  const size_t whole = (bytes.size() - 4) / TSingleFlashPicDef::kRecordSize;
  const size_t n = std::min<size_t>(static_cast<size_t>(count), whole);
  if (n < static_cast<size_t>(count)) WriteErrorLog("flashing pictures: the file holds fewer records than its count");
  for (size_t i = 0; i < n; ++i)
    definitions_.push_back(std::make_unique<TSingleFlashPicDef>(
        TSingleFlashPicDef::Decode(data + 4 + i * TSingleFlashPicDef::kRecordSize)));
  frames_.resize(n);
}

const TSingleFlashPicDef* TFlashPicManager::FindDefinition(int32_t id) const {
  for (const auto& d : definitions_)
    if (d->Id == id) return d.get();
  return nullptr;
}

TSingleFlashPicMem* TFlashPicManager::FindLoadedFrames(int32_t id) const {
  for (const auto& f : frames_)
    if (f && f->Definition && f->Definition->Id == id) return f.get();
  return nullptr;
}

TSingleFlashPicMem* TFlashPicManager::GetFrames(int32_t id) {
  if (TSingleFlashPicMem* loaded = FindLoadedFrames(id)) return loaded;
  const TSingleFlashPicDef* def = FindDefinition(id);
  if (!def || def->Kind != 1) return nullptr;
  return LoadFrames(*def);
}

TSingleFlashPicMem* TFlashPicManager::LoadFrames(const TSingleFlashPicDef& def) {
  // The slot is id - 1; an id outside the slots gets no frames.
  if (def.Id < 1 || def.Id > Count()) return nullptr;
  auto& slot = frames_[static_cast<size_t>(def.Id - 1)];
  if (!slot) slot = std::make_unique<TSingleFlashPicMem>();
  slot->Definition = &def;
  {
    Tqo_MrgFile archive(def.Archive);
    slot->Picture = Tqo_Mem8bit::FromMrg(archive, def.PictureName);
  }
  const Tqo_Mem8bit* pic = slot->Picture.get();
  int32_t w = 0, h = 0;
  if (pic && !pic->Empty() && pic->OriginY() != 0) {
    if (def.SizeSource == 1) {
      w = def.FrameWidth;
      h = def.FrameHeight;
    } else {
      w = pic->OriginX();
      h = pic->OriginY();
    }
  }
  // No pixels, or a frame size that cannot divide the strip: no frames.
  if (w <= 0 || h <= 0) {
    slot.reset();
    return nullptr;
  }
  slot->FrameWidth = w;
  slot->FrameHeight = h;
  slot->FrameCount = pic->Width() / w;
  if (slot->FrameCount > 1) {
    slot->Layout = 1;
  } else {
    slot->FrameCount = pic->Height() / h;
    slot->Layout = 2;
  }
  return slot.get();
}
