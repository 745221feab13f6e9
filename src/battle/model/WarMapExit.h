#pragma once
// Leaving a war map from an NPC's talk: the own character goes to map 6111
// at a random point (x 2600-2799, y 820-1019) and the NPC menu's choice 8
// is told to the server.
void LeaveWarMap();
