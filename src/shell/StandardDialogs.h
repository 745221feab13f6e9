#pragma once
// The objects of the widget framework that live for the whole run: the
// cursor (with the hooks through which it reaches the chat log and the
// control bar) and the window manager, created once when the drawing surface
// is ready and before the stage controller. The standard dialogs of the chat
// log's subsystem join them here: the message box and the text-input
// dialog.
void CreateStandardDialogs();
// Frees what CreateStandardDialogs made and clears the globals.
void FreeStandardDialogs();
