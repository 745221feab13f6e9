#pragma once
// The program: start-up, main loop and shut-down. main() only calls this;
// tests call it with the headless platform.
#include <string>
#include <vector>

// Runs the client with the launcher's arguments (without the program name);
// returns the process exit code.
int RunClient(const std::vector<std::string>& args);
