#pragma once
// The quiz event's question window (windows/Trov_StitchQA.h) and the
// famous-sect war window; each global is nil while its window is closed,
// and while either is open the command panel and the system buttons hold
// back commands.
#include "ui/Tqo_Form.h"
#include "windows/Trov_FamousFight.h"
#include "windows/Trov_StitchQA.h"

// The cross-server battle's table list and the seats of the own table.
// Least version: no tables or seats; nothing opens them yet
class TRov_WCGForm : public Tqo_Form {};
// Least version: no seats; nothing opens it yet
class TRov_WCGSelParty : public Tqo_Form {};

extern Trov_StitchQA* Rov_StitchQA;
extern TRov_WCGForm* Rov_WCGForm;
extern TRov_WCGSelParty* Rov_WCGSelParty;

// Sets the event window hooks (scene/EventWindowHooks.h) to close the quiz
// window while it exists and the war lobby to make its slot list pop-up,
// until the stage ends.
void InstallEventWindowHooks();
