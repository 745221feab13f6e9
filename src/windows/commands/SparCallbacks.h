#pragma once
// The small dialog answers the command panel, the chat pop-up, the scene
// effects and the inventory hand to the standard dialogs: how a sparring
// partner is picked, the invitation by name and its waiting dialog, the
// wrong guess of the guessing event, the alchemy furnace's exchange rows
// and a plain confirmation that uses an item.
#include <cstdint>
#include <string>

#include "platform/Surface16.h"

class Tqo_CommandForm;

// The spar method list: 1 arms the map click (cursor kind 1, the panel's
// SparClick), 2 asks for the partner's name.
void OnSparMethodChosen(Tqo_CommandForm* owner, int32_t choice);
// The partner's name: checks it, then invites (a team leader the other
// team [9B 17], a single character [9B 14]) and waits 60 s for the answer.
void OnSparNameEntered(Tqo_CommandForm* owner, bool ok, const std::string& name);
// The 60-second waiting dialog of an invitation with `tag` (its answer goes
// to OnSparWaitAnswer), its OK hidden and its Cancel moved to `cancelLeft`.
void AskSparWaiting(int32_t tag, const std::string& text, int32_t cancelLeft);
// Cancel of the waiting dialog, pressed or by its countdown: tag 0
// withdraws the invitation [9B 16], tag 1 the team invitation [9B 19], tag 2
// refuses through the one-on-one reply; OK does nothing.
void OnSparWaitAnswer(Tqo_CommandForm* owner, bool ok, int32_t tag);
// Least version: no message arms it: the guessing event message is not known
// The guessing event's 5-second timer: the own character wears the look
// the stage controller keeps; "猜错了".
void OnGuessWrong();

// The furnace's 27 exchange rows of up to four items.
// Least version: no window draws or offers the exchange rows (DrawFurnaceRow, OnFurnaceRowChosen): the choice that lists them is not known
constexpr int32_t kFurnaceRows = 27;
// The item names of row 0..26 at (left + 220, top + 120 + 20 i).
void DrawFurnaceRow(const platform::Surface16& target, int32_t left, int32_t top, int32_t row);
// The names of a row (1..27) joined by ","; empty outside.
std::string FurnaceRowNames(int32_t choice);
// Choice 1..27 asks "确定要兑换<names>?" with tag choice + 2.
void OnFurnaceRowChosen(Tqo_CommandForm* owner, int32_t choice);
// OK sends [A3 12] + item 58239 + 0 (16-bit each) + C8 + tag.
void OnFurnaceExchangeAnswer(Tqo_CommandForm* owner, bool ok, int32_t tag);

// Least version: no inventory question hands its answer to OnUseItemConfirmed yet (the asking press is not known)
// OK uses the third-bag item in slot `tag`.
void OnUseItemConfirmed(Tqo_CommandForm* owner, bool ok, int32_t tag);
