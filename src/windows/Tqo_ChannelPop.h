#pragma once
// The chat-channel pop-up of the control bar. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_ChannelPop : public Tqo_Form {};

extern Tqo_ChannelPop* ChannelPop;
