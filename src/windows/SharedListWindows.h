#pragma once
// The list windows of the chat commands: the contact list editor
// (TDru_StopListen: 1007 ignore list, 1008 friends list, and the refuse
// list of message 190) and the channel hot-key window (TDru_ChannelHotKey,
// 1011). The shared list window filled by kind is FillListWindow
// (ServiceWindows.h).
#include "windows/TDru_ChannelHotKey.h"
#include "windows/TDru_StopListen.h"
