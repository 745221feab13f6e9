#pragma once
// Frees the windows that message handlers open on their own (the real-name
// registration, the poke lottery, the item mall), so a test or fuzz input
// leaves no window behind.
namespace testkit {

void CloseHandlerWindows();

}  // namespace testkit
