#pragma once
// Whether the own character may take its third turn: its art table holds a
// high-level art of each of three families (mark 1: skills 2202, 3843,
// 4023-4031 above level 137; mark 2: the ultimate arts 5500-5502, 5504,
// 5507, 5510, 5522, 5524-5527, 5529 above level 341, or 5503, 5505, 5509,
// 5516, 5521, 5523, 5528 at 350 or more; mark 3: 3827, 4010, 4018-4021,
// 4247 above level 269). Empty entries (skill 0) never count.
bool IsThirdTurnReady();
