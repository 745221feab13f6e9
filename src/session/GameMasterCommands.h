#pragma once
// The game master's [73] commands: the model routines around their builders
// (requests/Tqo_MsgSender.h). A command that is accepted (every value
// fitting its field) becomes the window manager's last game-master command,
// which Alt+Z sends again; a queued jail command of a logging game master is
// written to the jail log. Nothing without the message sender.
#include <cstdint>
#include <string>

// Least version: the game-master panel's jail command that would call RequestGmJail is not built
void RequestGmJail(int32_t player, int32_t command, int32_t days);
void RequestGmGiveItem(int32_t player, int32_t command, int32_t item, int32_t count);
// Carries `rememberedText`, the name typed for the commands that ask one
// (the GM panel's RememberedText).
void RequestGmCommand(int32_t player, int32_t command, const std::string& rememberedText);
void RequestGmTextCommand(int32_t player, int32_t command, const std::string& text);
void RequestGmItemCommand(int32_t player, int32_t command, int32_t number);
