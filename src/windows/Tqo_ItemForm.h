#pragma once
// The inventory window: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input
class Tqo_ItemForm : public Tqo_Form {};

extern Tqo_ItemForm* ItemForm;
