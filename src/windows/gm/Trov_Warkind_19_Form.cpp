#include "windows/gm/Trov_Warkind_19_Form.h"

Trov_Warkind_19_Form* rov_Warkind_19_Form = nullptr;
std::array<TWarRosterEntry, 15> WarRoster{};
