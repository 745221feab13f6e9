// The teleport effect and the kung-fu sequence of a map character.
//
// Teleport (state 5): the first sheet ("179" of "pic\KongFu3.mrg", 15
// frames of 150 x 150, one per 65 ms) plays at the starting point from the
// start; between 1001 and 2000 ms the figure leaps up along a quarter sine
// of 3000 ms to 100 px; from 2001 ms the kind's second sheet plays one frame
// per 100 ms. When it has played, the own character sends its travel
// request once and is held (modal, no window) until 10 s after the start.
//
// Kung-fu sequence: three sheets that start one after the other, stepped
// every 200 ms while KongFuOn, then freed.
#include <cmath>
#include <memory>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/TsoundForm.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/KongFuPictures.h"
#include "world/role/RoleRequests.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr const char* kFirstArchive = "pic\\KongFu3.mrg";
constexpr const char* kFirstEntry = "179";
constexpr int32_t kFirstFrames = 15;
constexpr int32_t kFirstFrameMs = 65;
constexpr int32_t kFirstSide = 150;
constexpr uint32_t kJumpStartMs = 1001;
constexpr uint32_t kJumpEndMs = 2000;
constexpr double kJumpPeriodMs = 3000.0;
constexpr double kJumpHeight = 100.0;
constexpr uint32_t kSecondFrameMs = 100;
constexpr uint32_t kHoldMs = 9999;
constexpr int64_t kHearingDistanceSquared = 800000;
constexpr uint16_t kManTeleportYellow = 0xFFE0;

// The kinds' second sheets, names and requests.
struct TTeleportKind {
  const char* Archive;
  const char* Entry;
  uint8_t Frames;
  int32_t Side;
  int32_t SheetDX, SheetDY;  // from (X, AnchorB)
  uint8_t FigureFrames;      // the figure shows while the second frame is below this
  const char* Name;
  int32_t NameDX;
  int32_t NameWrap;
  const char* ArrivalSound;
  uint8_t RequestSub;  // 30 carries the role's destination byte, 33 carries 0
};

constexpr TTeleportKind kKinds[4] = {
    {"pic\\KongFu4.mrg", "242", 16, 180, -90, -160, 9, "九门诀", -20, 50, "391308b", 30},
    {"pic\\KongFu.mrg", "002", 12, 150, -75, -130, 8, "乾坤诀", -20, 50, "391801a", 33},
    {"pic\\KongFu4.mrg", "242", 16, 180, -90, -160, 9, "挪动时空仪", -35, 100, "391308b", 30},
    {"pic\\KongFu.mrg", "002", 12, 150, -75, -130, 8, "凌波微步", -20, 80, "391801a", 33},
};

const TTeleportKind* KindOf(uint8_t kind) { return kind < 4 ? &kKinds[kind] : nullptr; }

void ManTeleportShowMessage(const std::string& text) {
  if (platform::HostReady()) platform::host().MessageBox(text, "", platform::MsgButtons::Ok);
}

void SetOwnLock(bool on) {
  if (MenuHandler) MenuHandler->SetModal(on, nullptr);
}

bool ArchiveExists(const char* name) { return platform::FileExists(DataPath(name)); }

// The entry decoded into a picture; an empty picture when it is absent.
std::unique_ptr<Tqo_Mem8bit> LoadSheet(const char* archiveName, const char* entry) {
  Tqo_MrgFile archive(archiveName);
  std::unique_ptr<Tqo_Mem8bit> picture = Tqo_Mem8bit::FromMrg(archive, entry);
  return picture ? std::move(picture) : std::make_unique<Tqo_Mem8bit>();
}

// Frame n of a column of square frames, drawn added when the sheet has it.
void DrawFrame(const Tqo_Mem8bit* sheet, int32_t n, int32_t side, int32_t x, int32_t y) {
  if (!sheet || n < 0) return;
  const TRect frame{0, n * side, side, (n + 1) * side};
  if (sheet->Width() < side || frame.Bottom > sheet->Height()) return;
  DrawSink().SheetAdditive(*sheet, x, y, frame, TRect{});
}

TSpriteStyle ShapeStyle(uint8_t shape) {
  TSpriteStyle style;
  style.Effect = shape;
  return style;
}

}  // namespace

// --- Teleport -------------------------------------------------------------------------------

bool Tqo_Man::SetTeleportEffect(uint8_t on, uint8_t kind) {
  const bool own = IsOwn();
  TeleportOn = on;
  TeleportSound = 0;
  if (on == 0) {
    if (own) SetOwnLock(false);
    State = kStanding;
    return true;
  }
  TeleportKind = kind;
  AnchorB = Y();
  const TTeleportKind* k = KindOf(kind);
  if (own && Role) Role->TeleportArrived = 0;
  TeleportPicture1.reset();
  TeleportPicture2.reset();
  TeleportStart = GameClockMs();
  AnchorA = Y();
  TeleportFrame1 = TeleportFrame2 = 0;
  // A start that cannot run ends here; it must not keep the own character
  // locked, as nothing would ever release it.
  auto fail = [&](const char* text) {
    ManTeleportShowMessage(text);
    TeleportOn = 0;
    if (own) SetOwnLock(false);
    return false;
  };
  if (!ArchiveExists(kFirstArchive)) return fail("No Kongfu3.mrg");
  TeleportPicture1 = LoadSheet(kFirstArchive, kFirstEntry);
  if (!k || !ArchiveExists(k->Archive)) return fail("No Kongfu4.mrg");
  TeleportPicture2 = LoadSheet(k->Archive, k->Entry);
  State = kTeleporting;
  TeleportElapsed = 0;
  if (WithinHearing()) PlaySoundEffect("120402b", true);
  return true;
}

bool Tqo_Man::WithinHearing() const {
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  if (!own) return false;
  const int64_t dx = int64_t{X()} - own->X(), dy = int64_t{Y()} - own->Y();
  return dx * dx + dy * dy < kHearingDistanceSquared;
}

void Tqo_Man::UpdateTeleport() {
  const uint32_t now = GameClockMs();
  if (!TeleportOn || static_cast<int32_t>(now - TeleportStart) < 0) return;
  const bool own = IsOwn();
  if (VH_Fight) {
    TeleportOn = 0;
    if (own) SetOwnLock(false);
    State = kStanding;
    return;
  }
  TeleportElapsed = now - TeleportStart;
  uint32_t frame = TeleportElapsed / kFirstFrameMs;
  if (frame > 255) frame = 0;
  while (frame >= static_cast<uint32_t>(kFirstFrames)) frame -= 12;
  TeleportFrame1 = static_cast<uint8_t>(frame);
  if (TeleportElapsed >= kJumpStartMs && TeleportElapsed <= kJumpEndMs) {
    const double rise = std::sin(TeleportElapsed / kJumpPeriodMs * M_PI / 2) * kJumpHeight;
    AnchorB = AnchorA - static_cast<int32_t>(std::nearbyint(rise));
    return;
  }
  if (TeleportElapsed <= kJumpEndMs) return;

  const TTeleportKind* k = KindOf(TeleportKind);
  if (TeleportPicture2 && k) {
    if (!TeleportSound) {
      if (WithinHearing()) PlaySoundEffect(k->ArrivalSound, true);
      TeleportSound = 1;
    }
    const uint32_t step = (TeleportElapsed - kJumpEndMs) / kSecondFrameMs;
    TeleportFrame2 = static_cast<uint8_t>(step < k->Frames ? step : k->Frames);
    if (TeleportFrame2 >= k->Frames) {
      if (own && Role && !Role->TeleportArrived) {
        if (MsgSender) RequestFamily99Value(k->RequestSub, k->RequestSub == 30 ? Role->FamilyValue : 0);
        Role->TeleportArrived = 1;
        if (Cursor && Cursor->PendingShortcut != Tqo_Cursor::kNoShortcut) Role->ClearShortcut(Cursor->PendingShortcut);
      }
      TeleportPicture2.reset();
    }
  }
  if (own && Role && Role->TeleportArrived && TeleportElapsed > kHoldMs) {
    Role->TeleportArrived = 0;
    TeleportOn = 0;
    SetOwnLock(false);
    State = kStanding;
    SetY(AnchorA);
    Shown = 1;
  }
}

void Tqo_Man::EndTeleportWhenPlaced() {
  if (State != kTeleporting || !TeleportOn) return;
  if (Role && IsOwn()) Role->TeleportArrived = 0;
  TeleportOn = 0;
  if (IsOwn()) SetOwnLock(false);
  State = kStanding;
  SetY(AnchorA);
  SetShown(1);
}

void Tqo_Man::DrawTeleport(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered) {
  if (State != kTeleporting) return;
  const int32_t viewTop = Y() - y;
  const int32_t anchorA = AnchorA - viewTop, anchorB = AnchorB - viewTop;
  DrawFrame(TeleportPicture1.get(), TeleportFrame1, kFirstSide, x - 75, anchorA - 75);
  const TTeleportKind* k = KindOf(TeleportKind);
  if (!k) return;
  TMapDrawSink& sink = DrawSink();
  if (TeleportFrame2 < k->FigureFrames) {
    const TFigureRoutine player = layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player;
    if (Transformed && TransformLook < 10000) {
      TPlayerLook body = LookRecord();
      body.BodyKind = TransformLook;
      sink.Player(player, x, anchorB, body, pose, Direction, Frame, ShapeStyle(shape), this);
    } else if (Transformed) {
      sink.Figure(TFigureRoutine::Figure, x, anchorB, TransformLook, pose, Direction, Frame, ShapeStyle(shape), this);
    } else {
      sink.Player(player, x, anchorB, LookRecord(), pose, Direction, Frame, ShapeStyle(shape), this);
    }
    sink.Text(x + k->NameDX, anchorB - 50, k->Name, 16, k->NameWrap, 0, kManTeleportYellow, false);
  }
  if (TeleportElapsed > kJumpEndMs && TeleportPicture2 && TeleportFrame2 < k->Frames)
    DrawFrame(TeleportPicture2.get(), TeleportFrame2, k->Side, x + k->SheetDX, anchorB + k->SheetDY);
}

// --- The kung-fu sequence ----------------------------------------------------------------------

void Tqo_Man::DrawKongFuSequence(int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = GameClockMs();
  uint8_t& f1 = KongFuFrames[0];
  uint8_t& f2 = KongFuFrames[1];
  uint8_t& f3 = KongFuFrames[2];
  if (now - KongFuSheets[2].Clock > 200) {
    KongFuSheets[2].Clock = now;
    const bool secondRuns = f1 > 3;
    if (f1 < 255) ++f1;
    if (secondRuns && f2 < 255) ++f2;
    if (f2 > 21 && f3 < 255) ++f3;
  }
  const int32_t x = X() - viewLeft, y = Y() - viewTop;
  if (f1 < 29) DrawFrame(KongFuSheets[0].Picture.get(), f1, 200, x - 100, y - 150);
  if (f2 >= 1 && f2 <= 21) DrawFrame(KongFuSheets[1].Picture.get(), f2, 200, x - 100, y - 150);
  if (f3 >= 1 && f3 <= 24) DrawFrame(KongFuSheets[2].Picture.get(), f3, 240, x - 125, y - 150);
  if (f3 >= 25) {
    KongFuOn = 0;
    KongFuFrames = {};
    for (TKongFuSheet& sheet : KongFuSheets) {
      sheet.Picture.reset();
      sheet.Archive.reset();
    }
  }
}
