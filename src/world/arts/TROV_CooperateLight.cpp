#include "world/arts/TROV_CooperateLight.h"

#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/DataFolders.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"

TROV_CooperateLight* ROV_CooperateLight = nullptr;

namespace cooperate_light {

struct KindStrip {
  const char* archive;
  const char* entry;
  int32_t cell;       // the side of a frame's square, in pixels
  uint8_t lastFrame;  // the frame count: reaching it ends or repeats the light
};
constexpr KindStrip kStrips[] = {
    {"pic\\KongFu6.mrg", "383", 180, 17},
    {"pic\\KongFu7.mrg", "399", 80, 8},
    {"pic\\KongFu6.mrg", "383", 180, 17},
};
constexpr int32_t kKinds = 3;
constexpr int32_t kRepeatingKind = 2;
constexpr uint32_t kFrameMs = 50;
constexpr uint8_t kKeyed = 1;

// The strip of a kind's entry; empty when the archive or the entry is
// missing (a missing archive is not opened: opening would make it).
void LoadStrip(Tqo_Mem8bit& picture, const KindStrip& strip) {
  std::string path;
  if (!FindDataFile(strip.archive, path)) {
    WriteErrorLog(std::string("cooperative light: no ") + strip.archive);
    return;
  }
  Tqo_MrgFile archive(path);
  const int32_t index = archive.IndexOf(strip.entry);
  if (index < 0) {
    WriteErrorLog(std::string("cooperative light: no picture ") + strip.entry + " in " + strip.archive);
    return;
  }
  archive.Seek(index, 0);
  picture.LoadFromMrg(archive, index);  // a damaged strip keeps what it read
}

}  // namespace cooperate_light

TROV_CooperateLight::TROV_CooperateLight() = default;
TROV_CooperateLight::~TROV_CooperateLight() = default;

void TROV_CooperateLight::Start(int32_t kind) {
  namespace c = cooperate_light;
  if (kind < 0 || kind >= c::kKinds) return;
  Picture.reset();
  Watch.reset();
  Picture = std::make_unique<Tqo_Mem8bit>();
  c::LoadStrip(*Picture, c::kStrips[kind]);
  Picture->SetColorKeyEnabled(c::kKeyed);
  Picture->SetColorKey(0);
  Kind = kind;
  Active = true;
  ++Starts;
  Watch = std::make_unique<LbwTime>();
}

void TROV_CooperateLight::Draw(Tqo_PlainPic* target) {
  namespace c = cooperate_light;
  if (!Active || Kind < 0 || Kind >= c::kKinds || !Watch) return;
  const c::KindStrip& strip = c::kStrips[Kind];
  Watch->Mark();
  const int32_t top = Frame * strip.cell;
  Source = Rect(0, top, strip.cell, top + strip.cell);
  if (Watch->Expired(c::kFrameMs)) ++Frame;

  Tqo_PlainPic screen;
  if (!target && platform::HostReady()) {
    screen.Attach(platform::host().BackBuffer());
    target = &screen;
  }
  if (target && Picture) target->DrawRectAdditive(X, Y, c::kKeyed, Source, *Picture);

  if (Frame < strip.lastFrame) return;
  Frame = 0;
  if (Kind == c::kRepeatingKind) return;
  Active = false;
  Picture.reset();
  Watch.reset();
  // The last statement: freeing the global frees this object.
  if (this == ROV_CooperateLight) FreeGlobal(&ROV_CooperateLight);
}

TROV_CooperateLight* CooperateLight() {
  if (!ROV_CooperateLight) CreateGlobal(ProgramLifetime(), ROV_CooperateLight, "ROV_CooperateLight");
  return ROV_CooperateLight;
}
