#pragma once
// The program: the units' start and end around the main form, the form's
// start-up, the message loop and the shut-down. main() only calls RunClient;
// tests call it, or its pieces in RunClient's order, with the headless
// platform.
#include <string>
#include <vector>

// Runs the client with the launcher's arguments (without the program name);
// returns the process exit code. The arguments are taken over: once the
// command line is read their password is wiped, and the first thing done is
// removing it from the process's argument area (HideLauncherPassword).
int RunClient(std::vector<std::string> args);

// What runs before the main form exists: the data and program folders, the
// logs, the interrupted saves completed, the settings files, the launcher
// values cleared, the bad-word list,
// the keep-alive (disabled), the shared pictures and the application object
// (these objects begin the program lifetime).
void InitializeProgramUnits();
// Ends the lifetimes: the stage controller with its stage, the drawing
// surface, then every object of the program lifetime, the last created
// first.
void FinalizeProgramUnits();
