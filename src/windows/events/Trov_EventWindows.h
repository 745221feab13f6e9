#pragma once
// The quiz event's question window (windows/events/Trov_StitchQA.h) and the
// famous-sect war window; each global is nil while its window is closed,
// and while either is open the command panel and the system buttons hold
// back commands.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/contests/TQV_KingBox.h"
#include "windows/contests/TQV_KingForm.h"
#include "windows/contests/TRov_WCGForm.h"
#include "windows/contests/TRov_WCGHistoryForm.h"
#include "windows/contests/TRov_WCGSelParty.h"
#include "windows/contests/Trov_FamousFight.h"
#include "windows/events/Trov_StitchQA.h"

// The cross-server battle's windows (battle list, camp choice, standings)
// and the champion-king windows (team registration, prize box) have their
// own units, included here for their callers.
extern Trov_StitchQA* Rov_StitchQA;

// Sets the event window hooks (scene/EventWindowHooks.h) to close the quiz
// window while it exists and the war lobby to make its slot list pop-up,
// until the stage ends.
void InstallEventWindowHooks();
