#pragma once
// The small message log beside the chat log: the stage controller creates it
// with the game windows, shown or hidden as they are. It stands at its place
// (548, 492), 252 x 108, where the bar and the mail bird read its Top, but
// it is an empty window that draws nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window at its place; no content, drawing or input
class Tqo_NoteForm2 : public Tqo_Form {
 public:
  Tqo_NoteForm2() { SetBounds(548, 492, 252, 108); }
};

extern Tqo_NoteForm2* NoteForm2;
