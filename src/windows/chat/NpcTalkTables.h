#pragma once
// The texts and speakers of the NPC talk window's kinds (windows/
// TDru_NpcTalk.h): the eleven roadside encounters (kinds 6..16: a scene,
// four reactions and four outcomes each) and the contest stories (kinds
// 17..40: the story lines, one a page, the speaker of each page, the
// pop-up kind shown at the end and the stage whose end the time-out
// reports). Every look-up is bounded: a row, kind or page outside its
// table gives an empty text, speaker 0xFFFF (none) or 0.
#include <cstdint>
#include <string>
#include <vector>

namespace npc_talk_tables {

constexpr int32_t kEncounterRows = 11;      // kinds 6..16
constexpr int32_t kEncounterChoices = 4;    // reactions and outcomes a row
constexpr int32_t kFirstEncounterKind = 6, kLastEncounterKind = 16;
constexpr int32_t kFirstStoryKind = 17, kLastStoryKind = 40;
constexpr int32_t kStoryPages = 11;         // speakers a story kind names
constexpr uint16_t kNoSpeaker = 0xFFFF;     // no portrait, figure or name
constexpr int32_t kNoStage = 0;             // kind 27 ends without a stage message
// The story kinds whose lines are the event pack's texts (first id, count).
constexpr int32_t kEventLinesKind39 = 66796, kEventLinesKind40 = 66803;

// Row 1..11 (kind - 5).
std::string EncounterScene(int32_t row);
// Index 1..44: row r has the reactions and outcomes 4(r - 1) + 1 .. 4r.
std::string EncounterReaction(int32_t index);
std::string EncounterOutcome(int32_t index);

// The story kinds 17..40.
int32_t StoryLineCount(int32_t kind);
int32_t StoryPopupKind(int32_t kind);
int32_t StoryStage(int32_t kind);
// The speaker of page 0..10 (StoryTalkPortraits).
uint16_t StoryTalkPortrait(int32_t kind, int32_t page);
// The kind's lines (StoryTalkLines): kinds 39 and 40 read theirs from the
// event pack (an absent pack gives empty lines); always StoryLineCount
// lines.
std::vector<std::string> StoryTalkLines(int32_t kind);

// The talk kind of the contest message's variant and stage 1..10 (base by
// stage + variant); 0 for a stage outside 1..10 or a kind past 17..40.
int32_t StoryKindOf(int32_t variant, int32_t stage);

}  // namespace npc_talk_tables
