#pragma once
// The battle model of the battle in progress; the global is nil outside a
// battle.
class TVH_Fight {};

extern TVH_Fight* VH_Fight;
