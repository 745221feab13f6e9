#include "media/Tqo_CachePicDB.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/FileLog.h"
#include "core/SmallHelpers.h"
#include "media/Blit16.h"
#include "media/DragIcon.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"

Tqo_CachePicDB* CachePicDB = nullptr;

namespace {

int64_t gPixelBudget = 4'000'000;

// The UI archives after the one the cache is created on.
constexpr const char* kMoreUiArchives[] = {"pic\\menu2.mrg", "pic\\menu3.mrg"};
constexpr const char* kFullScreenArchives[] = {"pic\\newinfo.mrg", "pic\\newinfo2.mrg"};
constexpr int kFullScreenWidth = 800;
constexpr int kFullScreenHeight = 600;

constexpr int kGaugeKinds = 2;
constexpr int kGaugeStyles = 5;
constexpr int kGaugeParts = 16;

}  // namespace

void SetCachePicPixelBudget(int64_t pixels) { gPixelBudget = pixels; }

std::unique_ptr<Tqo_PlainPic> LoadUiPicture(Tqo_MrgFile& archive, int32_t index) {
  auto picture = std::make_unique<Tqo_PlainPic>();
  archive.Seek(index, 0);
  picture->LoadFromMrg(archive, index);  // logs its faults; a cut picture keeps what it read
  if (picture->Empty()) return nullptr;
  picture->SetColorKeyEnabled(1);
  picture->SetColorKey(0);
  return picture;
}

struct Tqo_CachePicDB::Impl {
  struct Slot {
    int archive;
    int32_t entry;
    std::unique_ptr<Tqo_PlainPic> picture;
    uint64_t lastUse = 0;
    bool broken = false;  // its entry gave no picture: not read again
  };

  std::vector<std::unique_ptr<Tqo_MrgFile>> archives;
  std::vector<std::vector<int16_t>> idOfEntry;  // per archive, -1 until named
  std::vector<Slot> slots;
  std::vector<Slot*> evictable;  // Upkeep's scratch list, kept to reuse its memory
  uint64_t frame = 1;
  bool fullLogged = false;
  std::vector<std::string> unfound;
  int32_t gauge[kGaugeKinds][kGaugeStyles][kGaugeParts];

  std::unique_ptr<Tqo_MrgFile> fullScreen[2];
  int32_t fullIndex = -1;
  std::unique_ptr<Tqo_PlainPic> fullPicture;

  void OpenArchive(const std::string& path) {
    archives.push_back(std::make_unique<Tqo_MrgFile>(path));
    idOfEntry.emplace_back(static_cast<size_t>(archives.back()->Count()), int16_t{-1});
  }
};

static_assert(kMaxUiPictures <= INT16_MAX);

Tqo_CachePicDB::Tqo_CachePicDB(const std::string& menuArchive) : impl_(new Impl), pixelBudget_(gPixelBudget) {
  impl_->OpenArchive(menuArchive);
  for (const char* path : kMoreUiArchives) impl_->OpenArchive(path);
  for (int i = 0; i < 2; ++i) impl_->fullScreen[i] = std::make_unique<Tqo_MrgFile>(kFullScreenArchives[i]);

  for (int kind = 0; kind < kGaugeKinds; ++kind)
    for (int style = 0; style < kGaugeStyles; ++style)
      for (int part = 1; part <= kGaugeParts; ++part) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%d%02d", kind == 0 ? "hbd" : "hgd", style, part);
        impl_->gauge[kind][style][part - 1] = FindPicture(name);
      }
}

Tqo_CachePicDB::~Tqo_CachePicDB() = default;

int32_t Tqo_CachePicDB::FindPicture(const std::string& name) {
  Impl& d = *impl_;
  for (size_t a = 0; a < d.archives.size(); ++a) {
    const int32_t entry = d.archives[a]->IndexOf(name);
    if (entry < 0) continue;
    int16_t& id = d.idOfEntry[a][static_cast<size_t>(entry)];
    if (id >= 0) return id;
    if (d.slots.size() >= kMaxUiPictures) {
      if (!d.fullLogged) WriteErrorLog("UI picture cache full: " + name + " and later pictures get no id");
      d.fullLogged = true;
      return -1;
    }
    id = static_cast<int16_t>(d.slots.size());
    d.slots.push_back(Impl::Slot{static_cast<int>(a), entry, nullptr});
    return id;
  }
  constexpr size_t kUnfoundKept = 256;
  const std::string upper = UpperCaseAscii(name);
  const auto same = [&upper](const std::string& kept) { return UpperCaseAscii(kept) == upper; };
  if (d.unfound.size() < kUnfoundKept && std::none_of(d.unfound.begin(), d.unfound.end(), same))
    d.unfound.push_back(name);
  return -1;
}

const std::vector<std::string>& Tqo_CachePicDB::UnfoundNames() const { return impl_->unfound; }

void Tqo_CachePicDB::ClearUnfoundNames() { impl_->unfound.clear(); }

int32_t Tqo_CachePicDB::GaugePicture(int kind, int style, int part) const {
  if (kind < 0 || kind >= kGaugeKinds || style < 0 || style >= kGaugeStyles || part < 1 || part > kGaugeParts)
    return -1;
  return impl_->gauge[kind][style][part - 1];
}

int32_t Tqo_CachePicDB::PictureCount() const { return static_cast<int32_t>(impl_->slots.size()); }

const Tqo_PlainPic* Tqo_CachePicDB::Loaded(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= impl_->slots.size()) return nullptr;
  return impl_->slots[static_cast<size_t>(id)].picture.get();
}

bool Tqo_CachePicDB::IsLoaded(int32_t id) const { return Loaded(id) != nullptr; }

const Tqo_PlainPic* Tqo_CachePicDB::Use(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= impl_->slots.size()) return nullptr;
  Impl::Slot& slot = impl_->slots[static_cast<size_t>(id)];
  slot.lastUse = impl_->frame;
  if (slot.picture || slot.broken) return slot.picture.get();
  ++loadCount_;
  slot.picture = LoadUiPicture(*impl_->archives[static_cast<size_t>(slot.archive)], slot.entry);
  if (!slot.picture) {
    slot.broken = true;
    return nullptr;
  }
  loadedPixels_ += int64_t{slot.picture->Width()} * slot.picture->Height();
  return slot.picture.get();
}

void Tqo_CachePicDB::DrawPicture(int32_t id, const platform::Surface16& target, int x, int y, uint8_t keyFlag) {
  const Tqo_PlainPic* p = Use(id);
  if (p) BlitRect(target, x, y, p->View(), WholeRect(*p), BlitMode{BlitOp::Copy, p->KeyedFor(keyFlag), p->ColorKey()});
}

void Tqo_CachePicDB::DrawPictureRect(int32_t id, const platform::Surface16& target, int x, int y,
                                     const TRect& srcRect, uint8_t keyFlag) {
  const Tqo_PlainPic* p = Use(id);
  if (p) BlitRect(target, x, y, p->View(), srcRect, BlitMode{BlitOp::Copy, p->KeyedFor(keyFlag), p->ColorKey()});
}

void Tqo_CachePicDB::DrawPictureToPic(int32_t id, Tqo_PlainPic& target, int x, int y, uint8_t keyFlag) {
  DrawPicture(id, target.View(), x, y, keyFlag);
}

void Tqo_CachePicDB::DrawPictureRectToPic(int32_t id, Tqo_PlainPic& target, int x, int y, const TRect& srcRect,
                                          uint8_t keyFlag) {
  DrawPictureRect(id, target.View(), x, y, srcRect, keyFlag);
}

void Tqo_CachePicDB::DrawPictureOnSurface(int32_t id, const platform::Surface16& target, const TRect& srcRect,
                                          const TRect& dstRect, uint8_t keyFlag) {
  const Tqo_PlainPic* p = Use(id);
  if (!p) return;
  Tqo_PlainPic view;
  view.Attach(target);
  view.DrawStretched(dstRect, keyFlag, srcRect, *p);
}

void Tqo_CachePicDB::DrawIcon36(int32_t id) {
  const Tqo_PlainPic* p = Use(id);
  if (p) SetDragIconPicture(*p);
  else if (DragIconPicture) DragIconPicture->Fill(0);
}

bool Tqo_CachePicDB::IsOpaqueAt(int32_t id, int x, int y) const { return PixelAt(id, x, y) != 0; }

uint16_t Tqo_CachePicDB::PixelAt(int32_t id, int x, int y) const {
  const Tqo_PlainPic* p = Loaded(id);
  return p ? p->Pixel(x, y) : 0;
}

int32_t Tqo_CachePicDB::FindFullScreenPicture(const std::string& name) {
  const int32_t first = impl_->fullScreen[0]->IndexOf(name);
  if (first >= 0) return first;
  const int32_t second = impl_->fullScreen[1]->IndexOf(name);
  return second >= 0 ? impl_->fullScreen[0]->Count() + second : -1;
}

void Tqo_CachePicDB::DrawFullScreenPicture(int32_t index, const platform::Surface16& target) {
  Impl& d = *impl_;
  if (index < 0) return;
  if (index != d.fullIndex) {
    d.fullIndex = index;
    d.fullPicture.reset();
    ++loadCount_;
    const int32_t firstCount = d.fullScreen[0]->Count();
    Tqo_MrgFile& archive = *d.fullScreen[index < firstCount ? 0 : 1];
    const int32_t entry = index < firstCount ? index : index - firstCount;
    TIJL_JpgToBmp jpeg;
    if (!jpeg.OpenEntry(entry, archive)) {
      WriteErrorLog("full-screen picture " + std::to_string(index) + " is not a JPEG entry");
      return;
    }
    auto picture = std::make_unique<Tqo_PlainPic>();
    if (!picture->LoadFromJpeg(jpeg, TRect{0, 0, kFullScreenWidth, kFullScreenHeight})) return;
    d.fullPicture = std::move(picture);
  }
  if (d.fullPicture) BlitRect(target, 0, 0, d.fullPicture->View(), WholeRect(*d.fullPicture), BlitMode{});
}

void Tqo_CachePicDB::Upkeep() {
  Impl& d = *impl_;
  if (loadedPixels_ > pixelBudget_) {
    std::vector<Impl::Slot*>& old = d.evictable;
    old.clear();
    for (Impl::Slot& s : d.slots)
      if (s.picture && s.lastUse < d.frame) old.push_back(&s);
    std::sort(old.begin(), old.end(), [](const Impl::Slot* a, const Impl::Slot* b) { return a->lastUse < b->lastUse; });
    for (Impl::Slot* s : old) {
      if (loadedPixels_ <= pixelBudget_) break;
      loadedPixels_ -= int64_t{s->picture->Width()} * s->picture->Height();
      s->picture.reset();
    }
  }
  ++d.frame;
}
