#include "media/Tqo_DXSurItemDB.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/FileLog.h"
#include "media/DragIcon.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"

Tqo_DXSurItemDB* ItemPictureDB = nullptr;

namespace {

ItemPictureResolver gResolver = nullptr;

constexpr const char* kMoreIconArchives[] = {"pic\\items2.mrg"};
constexpr const char* kLargePictureArchive = "pic\\itempic.mrg";
constexpr int kMaxPictureNumber = 99999;
constexpr int kGroundOffset = 18;

std::string PictureName(int32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "jg%05d", static_cast<int>(number));
  return name;
}

// The back buffer as a picture to draw on; empty before the platform is up.
Tqo_PlainPic Screen() {
  Tqo_PlainPic screen;
  if (platform::HostReady()) screen.Attach(platform::host().BackBuffer());
  return screen;
}

}  // namespace

void SetItemPictureResolver(ItemPictureResolver resolver) { gResolver = resolver; }

int32_t ItemPictureNumber(int32_t itemId) { return gResolver ? gResolver(itemId) : -1; }

struct Tqo_DXSurItemDB::Impl {
  struct IconSlot {
    int32_t number = -1;
    std::unique_ptr<Tqo_PlainPic> picture;
    uint64_t lastUse = 0;
  };

  std::vector<std::unique_ptr<Tqo_MrgFile>> iconArchives;
  std::unique_ptr<Tqo_MrgFile> largeArchive;
  std::vector<IconSlot> icons;
  std::unordered_map<int32_t, size_t> slotOfNumber;
  std::unordered_set<int32_t> missingIcons;  // looked for once, logged once
  uint64_t useClock = 0;

  int32_t largeNumber = -1;
  std::unique_ptr<Tqo_PlainPic> largePicture;

  // Finds `name` in the archives in order; nullptr when absent.
  static std::unique_ptr<Tqo_PlainPic> Load(const std::vector<Tqo_MrgFile*>& archives, const std::string& name) {
    for (Tqo_MrgFile* a : archives) {
      const int32_t entry = a->IndexOf(name);
      if (entry >= 0) return LoadUiPicture(*a, entry);
    }
    return nullptr;
  }
};

Tqo_DXSurItemDB::Tqo_DXSurItemDB(int sheetSlots, int iconSlots, bool surfaceSheet)
    : impl_(new Impl), sheetSlots_(sheetSlots), surfaceSheet_(surfaceSheet) {
  impl_->icons.resize(static_cast<size_t>(std::max(1, iconSlots)));
}

Tqo_DXSurItemDB::~Tqo_DXSurItemDB() = default;

int Tqo_DXSurItemDB::IconSlots() const { return static_cast<int>(impl_->icons.size()); }

void Tqo_DXSurItemDB::OpenArchives(const std::string& archive) {
  Impl& d = *impl_;
  d.iconArchives.clear();
  d.iconArchives.push_back(std::make_unique<Tqo_MrgFile>(archive));
  for (const char* path : kMoreIconArchives) d.iconArchives.push_back(std::make_unique<Tqo_MrgFile>(path));
  d.largeArchive = std::make_unique<Tqo_MrgFile>(kLargePictureArchive);
  for (Impl::IconSlot& s : d.icons) s = Impl::IconSlot{};
  d.slotOfNumber.clear();
  d.missingIcons.clear();
  d.largeNumber = -1;
  d.largePicture.reset();
}

const Tqo_PlainPic* Tqo_DXSurItemDB::Icon(int32_t itemId) {
  Impl& d = *impl_;
  const int32_t number = ItemPictureNumber(itemId);
  if (number < 0 || number > kMaxPictureNumber || d.iconArchives.empty()) return nullptr;
  ++d.useClock;
  if (auto it = d.slotOfNumber.find(number); it != d.slotOfNumber.end()) {
    Impl::IconSlot& slot = d.icons[it->second];
    slot.lastUse = d.useClock;
    return slot.picture.get();
  }
  if (d.missingIcons.count(number)) return nullptr;

  std::vector<Tqo_MrgFile*> archives;
  for (auto& a : d.iconArchives) archives.push_back(a.get());
  ++loadCount_;
  std::unique_ptr<Tqo_PlainPic> picture = Impl::Load(archives, PictureName(number));
  if (!picture) {
    WriteErrorLog("item icon " + PictureName(number) + " not found");
    d.missingIcons.insert(number);
    return nullptr;
  }
  auto oldest = std::min_element(d.icons.begin(), d.icons.end(),
                                 [](const Impl::IconSlot& a, const Impl::IconSlot& b) { return a.lastUse < b.lastUse; });
  if (oldest->number >= 0) d.slotOfNumber.erase(oldest->number);
  *oldest = Impl::IconSlot{number, std::move(picture), d.useClock};
  d.slotOfNumber[number] = static_cast<size_t>(oldest - d.icons.begin());
  return oldest->picture.get();
}

const Tqo_PlainPic* Tqo_DXSurItemDB::LargePicture(int32_t itemId) {
  Impl& d = *impl_;
  const int32_t number = ItemPictureNumber(itemId);
  if (number < 0 || number > kMaxPictureNumber || !d.largeArchive) return nullptr;
  if (number != d.largeNumber) {
    d.largeNumber = number;
    ++loadCount_;
    d.largePicture = Impl::Load({d.largeArchive.get()}, PictureName(number));
    if (!d.largePicture) WriteErrorLog("large item picture " + PictureName(number) + " not found");
  }
  return d.largePicture.get();
}

void Tqo_DXSurItemDB::DrawIcon(int x, int y, uint8_t keyFlag, int32_t /*extra*/, int32_t itemId) {
  const Tqo_PlainPic* icon = Icon(itemId);
  if (icon) Screen().Draw(x, y, keyFlag, *icon);
}

void Tqo_DXSurItemDB::DrawItemPicture(int x, int y, int32_t itemId) {
  const Tqo_PlainPic* picture = LargePicture(itemId);
  if (picture) Screen().Draw(x, y, 1, *picture);
}

bool Tqo_DXSurItemDB::LoadItemPicture(int32_t itemId, Tqo_PlainPic& picture) {
  const int32_t number = ItemPictureNumber(itemId);
  if (number < 0 || number > kMaxPictureNumber || !impl_->largeArchive) return false;
  Tqo_MrgFile& archive = *impl_->largeArchive;
  const int32_t entry = archive.IndexOf(PictureName(number));
  if (entry < 0) return false;
  ++loadCount_;
  std::unique_ptr<Tqo_PlainPic> loaded = LoadUiPicture(archive, entry);
  if (!loaded) return false;
  picture = std::move(*loaded);  // keyed on 0, as LoadUiPicture leaves it
  return true;
}

void Tqo_DXSurItemDB::DrawPicturePart(int x, int y, const TRect& srcRect, const Tqo_PlainPic& picture) {
  Screen().DrawRect(x, y, 1, srcRect, picture);
}

void Tqo_DXSurItemDB::SetDragIcon(int32_t itemId, int32_t /*extra*/) {
  const Tqo_PlainPic* icon = Icon(itemId);
  if (icon) SetDragIconPicture(*icon);
  else if (DragIconPicture) DragIconPicture->Fill(0);
}

bool Tqo_DXSurItemDB::DrawGroundPicture(int x, int y, uint8_t keyFlag, int32_t /*extra*/, int32_t itemId, int mouseX,
                                        int mouseY) {
  const Tqo_PlainPic* icon = Icon(itemId);
  if (!icon || !WorkPicture) return true;
  WorkPicture->Draw(x, y, keyFlag, *icon);
  const bool onTarget = mouseX >= 0 && mouseY >= 0 && mouseX < WorkPicture->Width() && mouseY < WorkPicture->Height();
  const int px = mouseX - x, py = mouseY - y;
  const bool onIcon = px >= 0 && py >= 0 && px < icon->Width() && py < icon->Height();
  if (!onTarget || !onIcon) return true;
  return icon->KeyedFor(keyFlag) && icon->Pixel(px, py) == icon->ColorKey();
}

void Tqo_DXSurItemDB::DrawGroundPictureAtMouse(int mouseX, int mouseY, int32_t /*extra*/, int32_t itemId) {
  const Tqo_PlainPic* icon = Icon(itemId);
  if (icon && WorkPicture) WorkPicture->Draw(mouseX - kGroundOffset, mouseY - kGroundOffset, 1, *icon);
}
