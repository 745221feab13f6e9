#pragma once
// The captions of the battle's command buttons: the button-name list of
// buttons 1..34 and the three captions of the siege (war kind 15) on
// buttons 2..4. The button set-up, the skill lists and the re-arming of the
// hotkey commands are TVH_Fight's (CommandButtons.cpp).
#include <cstdint>

// The caption of button 1..34 in the war kind; "" for 26, 29 and any other
// number.
const char* CommandButtonCaption(int32_t button, uint8_t warKind);
