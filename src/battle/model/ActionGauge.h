#pragma once
// The action gauges and the action frames of the battle model. A gauge
// fills one point per (interval + delay) milliseconds, where the delay is
// the fighter's worst slow-down; at 35 the fighter may act, and a fighter
// busy walking or acting is held at 34. The action frames step every 75 ms;
// eight of them move an action on by one phase (1 -> 2 the impact, 3 -> 4
// the second stroke, 4 -> 0 the end). The routines themselves are members
// of TVH_Fight (FillGauges, AdvanceActionFrames, CanAct, CommandIssued,
// CancelContinuous); the delay tables are here so that they can be asked
// on their own.
#include <cstdint>

class TVH_Fight;
struct Human;

namespace action_gauge {
constexpr uint8_t kMayAct = 35;        // a gauge this full may act
constexpr uint8_t kBusyCap = 34;       // the most a busy fighter shows
constexpr uint8_t kGaugeLimit = 255;
constexpr uint32_t kFrameMs = 75;      // one action frame
constexpr int32_t kFramesPerPhase = 8;
constexpr uint16_t kFirstFirearm = 14901, kLastFirearm = 14911;
}  // namespace action_gauge

// The local fighter's delay in milliseconds per gauge point: the war
// kinds' own rules (11, 13, 15: 40 while `warSlowValue` is set; 19: none),
// else the first slow-down status in order; 1 while the own character's
// gauge boost is on.
int32_t LocalGaugeDelay(const TVH_Fight& fight, const Human& local);
// A side-B fighter's delay: a companion (kind 38179) standing in the
// battle takes its owner's slow-down statuses (none when it has no owner
// slot on side A), any other fighter its own.
int32_t SideBGaugeDelay(const TVH_Fight& fight, const Human& fighter);
