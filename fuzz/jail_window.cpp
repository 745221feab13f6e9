// The jail list window on arbitrary jail messages: a players directory of
// a few players (any ids, the own among them, names of any bytes up to 16),
// the window in any mode (0, 2, the break-out mode 3 or another) for any
// jail scene, then steps: 175 payloads of any bytes (sub-codes 1-4 and
// others), presses anywhere on the window, answers to the rescue question,
// scrolling, thumb moves, a changed jail and painted frames.
//
// Under AddressSanitizer nothing reads past a payload or a list. After
// every step the shown lists are in step with the row count, at most ten
// rows are shown, the first shown row lies within the list and the thumb
// within its travel; a rescue request goes out only on a yes in the paying
// mode and carries the asked prisoner's id and the jail's low 16 bits. A
// mismatch traps.
//
// Input (FuzzedDataProvider): the directory, the mode and jail scene, then
// steps to the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzWindowWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/social/JailMessages.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "testkit/FakeClock.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/social/Tqo_PlayerManager.h"

namespace jail_window_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int kMaxPlayers = 6;

void CheckWindow(const Tux_PureListForm& w) {
  Check(w.Names.size() == w.ReleaseTexts.size());
  Check(static_cast<size_t>(w.RowCount) == w.Names.size());
  Check(w.ShownCount >= 0 && w.ShownCount <= Tux_PureListForm::kPageRows && w.ShownCount <= w.RowCount);
  Check(w.TopRow >= 0 && w.TopRow <= std::max(w.RowCount - Tux_PureListForm::kPageRows, 0));
  Check(w.Thumb->Top >= Tux_PureListForm::kThumbMin && w.Thumb->Top <= Tux_PureListForm::kThumbMax);
}

// The rescue requests queued since the last step: each [8B 02] + the
// jail's low 16 bits + `id`, and only when `allowed`.
void CheckRescues(bool allowed, int32_t jail, int32_t id) {
  for (const std::string& r : Commute->NormalQueue) {
    if (r.size() < 2 || static_cast<uint8_t>(r[0]) != 0x8B || static_cast<uint8_t>(r[1]) != 0x02) continue;
    Check(allowed && r.size() == 8);
    const auto word = static_cast<int32_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8);
    int32_t sent = 0;
    for (int i = 0; i < 4; ++i) sent |= static_cast<int32_t>(static_cast<uint8_t>(r[4 + i])) << (8 * i);
    Check(word == (jail & 0xFFFF) && sent == id);
  }
}

std::string JailPayload(FuzzedDataProvider& in) {
  std::string p(1, static_cast<char>(in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(1, 4) : in.ConsumeIntegral<uint8_t>()));
  if (p[0] == 1 && in.ConsumeBool()) {
    // A list of whole records, ids often from the directory.
    p += std::string(2, '\0');
    const int records = in.ConsumeIntegralInRange<int>(0, 30);
    for (int i = 0; i < records; ++i) {
      const int32_t id = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(4998, 5003) : in.ConsumeIntegral<int32_t>();
      const int32_t time = in.ConsumeIntegral<int32_t>();
      for (int b = 0; b < 4; ++b) p.push_back(static_cast<char>(static_cast<uint32_t>(id) >> (8 * b)));
      for (int b = 0; b < 4; ++b) p.push_back(static_cast<char>(static_cast<uint32_t>(time) >> (8 * b)));
    }
    return p;
  }
  return p + in.ConsumeRandomLengthString(64);
}

void Step(FuzzedDataProvider& in, Tqo_PlainPic& frame) {
  Tux_PureListForm& w = *PureListForm;
  const int32_t x = in.ConsumeIntegralInRange<int32_t>(-10, 280);
  const int32_t y = in.ConsumeIntegralInRange<int32_t>(-10, 310);
  bool allowed = false;
  int32_t jail = w.JailScene, id = w.AskedId;
  switch (in.ConsumeIntegralInRange<int>(0, 8)) {
    case 0:
    case 1: {
      const std::string payload = JailPayload(in);
      try {
        OnJail(payload);
      } catch (const TProtocolError&) {
        // a malformed message is dropped
      }
      break;
    }
    case 2: w.MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y); break;
    case 3:
      if (OKCancelForm && OKCancelForm->Visible) {
        allowed = w.RescueAsked && w.Mode == Tux_PureListForm::kPayingMode && w.AskedJailScene == w.JailScene;
        jail = w.JailScene;
        id = w.AskedId;
        if (in.ConsumeBool()) OKCancelForm->Confirm();
        else {
          allowed = false;
          OKCancelForm->Cancel();
        }
      }
      break;
    case 4:
      if (in.ConsumeBool()) w.ScrollUp();
      else w.ScrollDown();
      break;
    case 5:
      w.Thumb->SetPosition(y);
      w.ThumbDragged();
      w.PlaceThumb();
      break;
    case 6: w.JailScene = in.ConsumeBool() ? -1 : in.ConsumeIntegral<int32_t>(); break;
    case 7: w.Mode = in.ConsumeIntegralInRange<int32_t>(-1, 4); break;
    default:
      MenuHandler->MouseMove(0, w.Left + x, w.Top + y);
      MenuHandler->DispatchHoverChange();
      MenuHandler->BeginHoverPass();
      MenuHandler->PaintWindowsOn(frame.View());
      break;
  }
  MenuHandler->ProcessDeferred();
  CheckRescues(allowed, jail, id);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  Check(PureListForm == &w);
  CheckWindow(w);
}

}  // namespace jail_window_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jail_window_fuzz;
  static testkit::FakeClock clock;
  static const bool made = (MakeFuzzFontFolder("jail_window", clock), true);
  (void)made;
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);

  MakeFuzzWindowWorld(kOwnId);

  const int players = in.ConsumeIntegralInRange<int>(0, kMaxPlayers);
  for (int i = 0; i < players; ++i) {
    const int32_t id = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(4998, 5003) : in.ConsumeIntegral<int32_t>();
    const std::string name = in.ConsumeRandomLengthString(16);
    if (PlayerManager->IndexOfId(id) >= 0) continue;
    SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(id)), name);
  }

  Tux_PureListForm& w = JailListWindow();
  w.Mode = in.ConsumeIntegralInRange<int32_t>(-1, 4);
  w.JailScene = in.ConsumeBool() ? 2446 : in.ConsumeIntegral<int32_t>();
  while (in.remaining_bytes() > 0) Step(in, frame);

  MenuHandler->ProcessDeferred();
  StageLifetime().End();
  SurfaceLifetime().End();
  return 0;
}
