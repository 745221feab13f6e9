#pragma once
// Shows a player service's state as lines of the list dialog: the least
// windows of the shop, the trade, the bank, the auction, the mail and the
// jobs use it until they draw themselves. Nothing happens while the list
// dialog is shown for another list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The dialog at (260, 120), 300 x 330, background "add010", the title, one
// line per text, mode 2; `onClick` (may be empty) gets the 1-based line.
// True when the lines were shown.
bool ShowServiceLines(const std::string& title, const std::vector<std::string>& lines,
                      std::function<void(int32_t line)> onClick = {});
