#pragma once
// The maze map window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Trov_ShowMap : public Tqo_Form {};

extern Trov_ShowMap* rov_ShowMap;
