#pragma once
// The battle input router: takes the battle screen's presses while a battle
// is shown. Created with the drawing surface and freed with it.
class TVH_Handle {};

extern TVH_Handle* VH_Handle;
