// The scripted battle talk of the story war kinds: one talk-list entry after
// the other, each shown as long as its text takes to read, the camera on
// its speaker; the bottom bar steps aside while the talk runs and comes back
// at the list's end entry.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "scene/TZil_EventPack.h"
#include "session/TControlBarState.h"

namespace battle_talk {

constexpr uint8_t kWatching = 6;
constexpr int32_t kDefaultDurationMs = 2000;
// Reading time: 38 ms a byte of text, and 800 ms more.
constexpr int32_t kMsPerByte = 38, kBaseMs = 800;
// Entries 63 and 64 are never shown.
constexpr int32_t kShownEntries = 63;
constexpr int16_t kAnySpeaker = -1, kEndOfTalk = 0;

bool HasTalk(uint8_t warKind) {
  return warKind == 3 || warKind == 6 || warKind == 9 || warKind == 18 || warKind == 32;
}

int32_t ReadingTimeMs(int32_t textNumber) {
  const size_t bytes = Zil_Event ? Zil_Event->EventText(textNumber).size() : 0;
  // A text longer than a few thousand bytes is a data fault; its time is
  // held so that the sum stays in range.
  constexpr size_t kLongestText = 1000000;
  return static_cast<int32_t>(std::min(bytes, kLongestText)) * kMsPerByte + kBaseMs;
}

}  // namespace battle_talk

void TVH_Fight::UpdateBattleTalk() {
  if (!battle_talk::HasTalk(warKind) || !VH) return;
  TVH& vh = *VH;
  if (viewMode == battle_talk::kWatching) {
    // A watcher sees no talk; a bar hidden before he became one comes back.
    if (vh.talkPlaying) ControlBarHooks.ShowLater();
    vh.talkPlaying = 0;
    return;
  }
  if (!talkTimer) return;
  talkIndex = static_cast<uint8_t>(talkTimer->counter + vh.talkIndexOffset);
  if (talkDuration == 0) talkDuration = battle_talk::kDefaultDurationMs;
  // The shown entry stays its time; entry 0 is shown at once.
  if (int64_t{talkTimer->ElapsedMs()} <= talkDuration && talkIndex != 0) return;
  // The index is a byte; past the list there is nothing to show or end.
  if (talkIndex >= talkList.size()) return;
  const TTalkEntry& entry = talkList[talkIndex];
  if (talkIndex < battle_talk::kShownEntries && entry.kind != battle_talk::kEndOfTalk) {
    if (!vh.talkPlaying) {
      ControlBarHooks.HideLater();
      vh.talkPlaying = 1;
    }
    currentTalk = talkIndex;
    talkDuration = battle_talk::ReadingTimeMs(entry.text);
    for (int32_t i = 0; i < fighterLimit && i < kCombinedSlots; ++i) {
      const Human& h = combined[static_cast<size_t>(i)];
      if (!h.inUse || (entry.kind != battle_talk::kAnySpeaker && h.characterId != entry.kind)) continue;
      UpdateCameraTarget(h.drawX, h.drawY);
      break;
    }
    talkTimer->Tick();
    return;
  }
  if (entry.kind == battle_talk::kEndOfTalk && vh.talkPlaying) {
    UpdateCameraTarget(sideA[0].drawX, sideA[0].drawY);
    ControlBarHooks.ShowLater();
    vh.talkPlaying = 0;
  }
}
