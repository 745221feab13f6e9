#pragma once
// How long a move's attack animation shows before the hit lands and the
// fighter may act again: the compiled-in timing of every move and the
// duration built on it.
#include <cstdint>

// One move's timing: its animation frames (0-79), the rhythm (1-200) that
// scales the delay of the frames after the key frame, and the key frame at
// which the hit lands (never above frames).
struct TSkillMoveTiming {
  int32_t frames = 0, rhythm = 0, keyFrame = 0;
};

// The timing of move `code` (skill id x 100 + move number); all zero when
// the table holds no such code. Reads no file and allocates nothing.
TSkillMoveTiming SkillMoveTiming(int32_t code);

// The attack duration (ms of the game clock) of move `code` at delay class
// `speed` (0..10), capped at 65500.
int32_t AttackAnimTime(int32_t code, int32_t speed);

// The frames of self-made art `skill`: the first record of the catalogue's
// list with that id gives 12 per move byte above 80 and 6 per other byte
// (24-48); 0 when the list holds no such id.
int32_t CustomSkillFrames(int32_t skill);

// The delay class of a fighter value: below 20: 10; 20-39: 9; 40-59: 8;
// 60-79: 6; 80-99: 4; 100-299: 2; 300-600: 0; above 600 or negative: 10.
int32_t SpeedClassOf(int32_t value);

// The own character's martial-art table holds skill 3004 (any level).
bool HasSkill3004();

// The skill of the move (code div 100) is one of those whose moves repeat
// without the wait after an attack.
bool IsNoDelaySkillMove(int32_t code);

// What the battle model takes for the attack being shown: the animation
// time and the attacking fighter's wait after it.
struct TShownAttackTiming {
  int32_t animTime = 0, wait = 0;
};

// The attack of move `code` by a fighter whose record value is
// `fighterValue`: the delay class is SpeedClassOf(fighterValue) with skill
// 3004 held, else 10, and 0 for a no-delay move; the wait is the time +
// 500 div (11 - class) with skill 3004 held or class 0, else the time + 500.
TShownAttackTiming ShownAttackTiming(int32_t code, int32_t fighterValue);
