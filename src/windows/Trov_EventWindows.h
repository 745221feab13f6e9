#pragma once
// The quiz event's question window and the famous-sect war window; each
// global is nil while its window is closed, and while either is open the
// command panel and the system buttons hold back commands. Nothing opens
// them yet.
#include "ui/Tqo_Form.h"

// Least version: no question or war content; nothing creates them
class Trov_StitchQA : public Tqo_Form {};
// Least version: no war content; nothing creates it
class Trov_FamousFight : public Tqo_Form {};

extern Trov_StitchQA* Rov_StitchQA;
extern Trov_FamousFight* Rov_FamousFight;
