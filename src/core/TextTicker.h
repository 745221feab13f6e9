#pragma once
// The rules shared by the texts that run from right to left across a line
// of fixed-width cells (the chat log's and the small log's notice lines,
// the news board): where a new text enters, how the first text steps, and
// which whole characters of a text fit a number of cells.
//
// A queued text carries its lead-in blanks; the running text is the first
// one with its blanks in front, and the position counts the cells of it
// already scrolled off the left end. Cells are bytes: a single-byte
// character fills one, a double-byte character two.
#include <cstdint>
#include <functional>
#include <string_view>

// The blanks in front of a text queued behind `queued` bytes (texts and
// blanks) of which `position` have scrolled off: the text enters at the
// right end of `cells` when the queue has (almost) run out, and follows at
// least six blanks behind the text still running; at most 255.
int32_t TickerLead(int64_t queued, int32_t position, int32_t cells);

// One step of the running text (`lead` blanks, then `text`): a single-byte
// character (a blank included) moves on one cell once more than `interval`
// ms have passed since `lastStep`, a double-byte character two cells once
// more than 2 x `interval` ms have; a step stores `now` in `lastStep`.
// True when the whole running text has scrolled off (the caller drops it
// and sets the position back to 0).
bool StepTicker(std::string_view text, int32_t lead, int32_t& position, uint32_t& lastStep, uint32_t now,
                uint32_t interval);

// The whole text when it has at most `n` bytes; nothing when `n` is 0 or
// less; otherwise the longest start of at most `n` bytes that does not cut
// a double-byte character (a byte of 0x80 or more takes the next with it).
std::string_view ClipTickerText(std::string_view text, int32_t n);

// The pieces of the queue that a line of `cells` cells shows: `line(i,
// text, lead)` gives queued text i (false past the last), `draw(i, piece,
// cell)` gets the piece of text i shown from cell `cell`. The first text
// shows from its blanks or, once they scrolled off, from the position; each
// later text follows the end of the one before after its blanks; the room
// left shrinks by the end cell of each text drawn, and the walk stops once
// a text reaches the right end.
void LayOutTicker(int32_t position, int32_t cells,
                  const std::function<bool(size_t, std::string_view&, int32_t&)>& line,
                  const std::function<void(size_t, std::string_view, int32_t)>& draw);

// The text and shade colours of the notice colour indexes 0-4 (an index
// outside them draws as 0).
extern const uint16_t kNoticeTextColours[5];
extern const uint16_t kNoticeShadeColours[5];
