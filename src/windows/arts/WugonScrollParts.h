#pragma once
// The scroll parts of the pop-up lists drawn on the art windows' pictures:
// the track "cwugon21" along the right edge, the up "cwugon22" and down
// "cwugon23" buttons and the thumb "cwugon24" of TDru_PopForm. The art
// windows' pop-up and the coach windows' destination lists wear them.
class TDru_PopForm;
struct TPaintContext;

// Gives the base's parts (made by TDru_PopForm::Init) their pictures and the
// pop-up its track.
void DressWugonScrollParts(TDru_PopForm& pop);
// The track as two cuts: (0, 0)-(15, Height - 49) at (Left + Width - 16,
// Top + 20) and its foot (0, 190)-(15, 200) at (Left + Width - 16, Top +
// Height - 29).
void DrawWugonScrollTrack(const TDru_PopForm& pop, const TPaintContext& ctx);
