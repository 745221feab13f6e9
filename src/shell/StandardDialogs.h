#pragma once
// The objects of the widget framework that live for the whole run: the
// cursor (with the hooks through which it reaches the chat log and the
// control bar) and the window manager, created once when the drawing surface
// is ready and before the stage controller. The standard dialogs of the chat
// log's subsystem join them here: the message box and the text-input
// dialog. All four are objects of the program lifetime (created again, the
// old ones freed first, when called again).
void CreateStandardDialogs();
