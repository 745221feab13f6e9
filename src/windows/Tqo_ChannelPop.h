#pragma once
// The chat-channel pop-up of the control bar, created with the game
// windows: an empty window that draws nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no channel rows, drawing or choice
class Tqo_ChannelPop : public Tqo_Form {};

extern Tqo_ChannelPop* ChannelPop;
