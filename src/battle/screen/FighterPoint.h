#pragma once
// Where a fighter of the combined list stands on the work picture: the
// sprite's foot point, which its labels share.
#include <cstdint>

struct Human;
class TVH_Fight;

// (drawX + viewX + 130, drawY + viewY + 100); the computer-side figures of
// kinds 40000..40999 (except 40022) stand 20 pixels lower.
void FighterFootPoint(const TVH_Fight& fight, const Human& h, int32_t& x, int32_t& y);
