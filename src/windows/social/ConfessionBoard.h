#pragma once
// The confession board's choices in the list dialog: the four-line menu
// (view the ranking, post, cheer, delete), the ranking list whose hovered
// line shows the confession's text in the dialog's pop-up, the confession
// list whose line asks whether to cheer, and the answers of the countdown
// yes/no dialog. Refusals are chat-log notices and send nothing.
//
// Requests: [31 AA 04] deletes the own confession (10,000 money), [31 AA 05]
// + the confession id (32-bit) cheers for one; the ranking and the list
// are asked for with the service requests 1 and 3.
#include <cstdint>
#include <string>

// The menu's line 1-4; the dialog closes first.
void ConfessionMenuChoice(int32_t line);
// The ranking list's hovered line (0-based, -1 none): the pop-up shows
// the confession of ranking record `index`; outside 0..99 it is hidden.
void ConfessionHover(int32_t index);
// The confession list's line 1..1000.
void ConfessionCheerClick(int32_t line);
void ConfessionCheerConfirmed(bool yes, int32_t id);
void ConfessionDeleteConfirmed(bool yes);

// A list line: the confessor padded to 12 bytes, the target to 11, the
// popularity.
std::string ConfessionLine(const std::string& confessor, const std::string& target, int64_t popularity);
