#include "sea/model/TDru_AmmuFire.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "world/map/TMapDrawSink.h"

TAmmuFireOwner::~TAmmuFireOwner() = default;
void TAmmuFireOwner::AddSplash(uint8_t, int32_t, int32_t) {}
void TAmmuFireOwner::TrimFlashMark() {}
bool TAmmuFireOwner::FollowedPosition(int32_t, bool, int32_t&, int32_t&) const { return false; }
void TAmmuFireOwner::FinishCharacterHit(const TDru_AmmuFire&) {}

namespace {

struct TFlashKind {
  const char* Entry;
  const char* Archive;
  uint16_t Width, Height;
  uint8_t LastFrame;
};

constexpr const char* kFlashArchive1 = "pic\\DruShip.mrg";
constexpr const char* kFlashArchive2 = "pic\\DruShip01.mrg";
constexpr const char* kFlashItemArchive = "pic\\ItemNpc1.mrg";

constexpr TFlashKind kFlashKinds[TDru_AmmuFire::kLastKind] = {
    {"Ammu01", kFlashArchive1, 70, 50, 8},      {"Ammu02", kFlashArchive1, 230, 210, 14},
    {"Ammu03", kFlashArchive1, 250, 210, 17},   {"BigW", kFlashArchive1, 78, 105, 5},
    {"MinW", kFlashArchive1, 58, 85, 5},        {"SmlW", kFlashArchive1, 23, 48, 5},
    {"mwood", kFlashArchive2, 248, 247, 5},    {"bwood", kFlashArchive2, 320, 320, 7},
    {"bfire3", kFlashArchive2, 120, 180, 10},  {"bfire5", kFlashArchive2, 110, 110, 10},
    {"sdrop", kFlashItemArchive, 100, 100, 6},     {"sdman", kFlashItemArchive, 60, 60, 3},
    {"year9203", kFlashItemArchive, 80, 80, 14},   {"torpedo1", kFlashArchive1, 48, 48, 9},
    {"torpedo2", kFlashArchive1, 96, 96, 9},    {"torpedo3", kFlashArchive1, 144, 144, 9},
    {"", "", 0, 0, 0},                        {"", "", 0, 0, 0},
    {"", "", 0, 0, 0},                        {"", "", 0, 0, 0},
    {"950", "pic\\KongFu9.mrg", 100, 100, 5},
};

void LoadFlashEntry(Tqo_Mem8bit& picture, Tqo_MrgFile& archive, const char* entry) {
  const int32_t index = archive.IndexOf(entry);
  if (index < 0) {
    if (archive.IsOpen()) WriteErrorLog(std::string("flash picture ") + entry + " not in " + archive.Path());
    return;
  }
  archive.Seek(index, 0);
  picture.LoadFromMrg(archive, index);
}

}  // namespace

const char* TDru_AmmuFire::EntryOf(uint8_t kind) {
  return kind >= 1 && kind <= kLastKind ? kFlashKinds[kind - 1].Entry : "";
}

std::unique_ptr<TDru_AmmuFire> TDru_AmmuFire::Create(uint8_t kind, Tqo_MrgFile* shipArchive,
                                                     Tqo_MrgFile* shipArchive2) {
  if (kind < 1 || kind > kLastKind) {
    WriteErrorLog("flash of kind " + std::to_string(kind) + " refused");
    return nullptr;
  }
  const TFlashKind& k = kFlashKinds[kind - 1];
  auto fire = std::make_unique<TDru_AmmuFire>();
  fire->Kind = kind;
  fire->FrameWidth = k.Width;
  fire->FrameHeight = k.Height;
  fire->LastFrame = k.LastFrame;
  fire->Frame = 0;
  fire->Done = false;
  fire->AttachedIndex = -1;
  fire->LastStepTime = GameClockMs();
  if (kind <= 10) {
    Tqo_MrgFile* held = kind <= 6 ? shipArchive : shipArchive2;
    if (held) LoadFlashEntry(fire->Picture, *held, k.Entry);
  } else if (k.Entry[0] != '\0' && platform::FileExists(DataPath(k.Archive))) {
    // Opened for the load only; a missing archive is not created.
    Tqo_MrgFile archive(k.Archive);
    LoadFlashEntry(fire->Picture, archive, k.Entry);
  }
  fire->Picture.SetColorKeyEnabled(1);
  fire->Picture.SetColorKey(0);
  return fire;
}

void TDru_AmmuFire::Step() {
  if (Done) return;
  const uint32_t now = GameClockMs();
  if (Kind >= 1 && Kind <= 10) {
    if (now - LastStepTime > 100) {
      ++Frame;
      if (Frame > LastFrame) {
        Done = true;
        if ((Kind == 7 || Kind == 8) && Owner) {
          for (int pass = 0; pass < 2; ++pass) {
            int32_t r = ProgramRandom(100);
            Owner->AddSplash(6, X - r + 60, Y - r + 100);
            r = ProgramRandom(100);
            Owner->AddSplash(6, X + r + 200, Y + r + 240);
            r = ProgramRandom(100);
            Owner->AddSplash(6, X + r + 200, Y - r + 100);
            r = ProgramRandom(100);
            Owner->AddSplash(6, X - r + 60, Y + r + 240);
          }
          Owner->TrimFlashMark();
        }
      }
      LastStepTime = now;
    }
    int32_t fx = 0, fy = 0;
    if (AttachedIndex != -1 && Owner && Owner->FollowedPosition(AttachedIndex, AttachedNpc, fx, fy)) {
      X = fx - OffsetX;
      Y = fy - OffsetY;
    }
    return;
  }
  if ((Kind >= 11 && Kind <= 16) || Kind == 21) {
    if (now - LastStepTime > 60) {
      ++Frame;
      if (Frame > LastFrame) {
        Frame = 0;
        Done = true;
        if ((Kind == 13 || Kind == 21) && Owner) Owner->FinishCharacterHit(*this);
      }
      LastStepTime = now;
    }
  }
}

bool TDru_AmmuFire::FrameRect(TRect& out) const {
  const int32_t top = static_cast<int32_t>(Frame) * FrameHeight;
  if (FrameWidth == 0 || FrameHeight == 0 || top + FrameHeight > Picture.Height()) return false;
  out = TRect{0, top, FrameWidth, top + FrameHeight};
  return true;
}

void TDru_AmmuFire::Draw(int32_t viewX, int32_t viewY) {
  Step();
  if (Done) return;
  TRect source;
  if (!FrameRect(source)) return;
  DrawSink().SheetAdditive(Picture, X - viewX, Y - viewY, source, TRect{});
}

void TDru_AmmuFire::DrawKeyed(int32_t viewX, int32_t viewY) {
  Step();
  if (Done) return;
  DrawClipped(X - viewX, Y - viewY);
}

void TDru_AmmuFire::DrawClipped(int32_t x, int32_t y) const {
  TRect source;
  if (!FrameRect(source)) return;
  const int64_t right = static_cast<int64_t>(x) + source.Width(), bottom = static_cast<int64_t>(y) + source.Height();
  if (right <= 0 || bottom <= 0 || x >= kClipWidth || y >= kClipHeight) return;
  DrawSink().SheetAdditive(Picture, x, y, source, TRect{0, 0, kClipWidth, kClipHeight});
}
