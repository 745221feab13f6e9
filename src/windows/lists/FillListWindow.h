#pragma once
// The shared list window's kinds: one routine turns the single list dialog
// (TDru_Form) into one of its lists or menus, keyed by a family byte and a
// sub-code. Families 115, 121, 144, 181, 185 and 191 are lists whose rows
// come from a server message (the payload is what remains after the
// handler took the opcode and, where it has one, the sub-code); family 255
// holds the client's own menus and lists, filled from the program's tables
// and the session's state. A pair that is no kind does nothing.
//
// Every kind places the dialog (which resets its layout), sets its look,
// rows and handlers and shows it. A fill that arrives while the dialog is
// showing another list is dropped with a log line: appended rows would run
// under the new kind's handlers. Kind 255/107 is the exception: it fills
// the text dialog with suggestions, not the list dialog.
#include <cstdint>
#include <string>

void FillListWindow(int32_t family, int32_t subCode, const std::string& payload);
