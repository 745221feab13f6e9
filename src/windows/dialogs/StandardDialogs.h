#pragma once
// The objects of the widget framework that live for the whole run: the
// cursor (with the hooks through which it reaches the chat log and the
// control bar) and the window manager, created once when the drawing surface
// is ready and before the stage controller, and the standard dialogs of the
// chat log's subsystem: the message box, the text-input dialog (three more
// on a game master's client, GmMode), the yes/no dialog, the countdown
// dialog, the list dialog and the name dialog (windows/social/Tux_TextInputForm.h).
// All are objects of the program lifetime (created again, the old ones
// freed first, when called again). The dialogs join the window
// manager's list when first shown.
//
// It also installs what the dialogs rely on: the window manager's modal
// hook (a newer modal window hides the message box, and hides and cancels a
// question dialog, at the end of the frame; its callback gets ok 0) and the
// hooks that drop a question whose owner is freed (a lifetime's free, or a
// widget's destruction) before it is answered.
//
// The game-master flag they are made with, GmMode, is a program-wide value
// of session/TProgramSettings.h, which the windows and the world read too.

void CreateStandardDialogs();

// Ends every open question unanswered and closes the message box without
// its close action and the list dialog without a line chosen, as the end of
// their owners would: no callback runs, the modal state ends and the
// dialogs are hidden (the questions at the end of the frame). Nothing an
// earlier asker left waits for an answer.
void DropStandardDialogQuestions();
