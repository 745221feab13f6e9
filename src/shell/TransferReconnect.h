#pragma once
// The main loop's part in a server transfer: once the stage controller's
// disconnect event has asked for the alternate game socket, the next tick
// switches to it, and the tick after connects to the transfer server and
// logs in with the own character id and the transfer password, at most once
// per run.
#include <string>

// Runs once per main-loop tick, after the keep-alive and before the stage
// controller's tick.
void TransferReconnectTick();

// The password the transfer server accepts for a transfer login: "Password"
// in section "Transfer" of "GameSetting.ini" in the program folder, by
// default the client's built-in value. Never logged.
std::string TransferLoginPassword();
