#pragma once
// The launcher's command line: the switches the launcher passes and the
// values they set (TForm1::ParseCommandLine reads them at start-up).
#include <string>
#include <vector>

// The fixed four-letter word the launcher passes after "-r"; the client
// refuses to start without it. Compared without regard to case.
constexpr const char* kLauncherToken = "QVOL";

struct LauncherArgs {
  std::string serverAddress;    // "-gwsip"
  int serverPort = 0;           // "-gwsport"
  std::string loginServerName;  // "-lsname"
  std::string gameServerName;   // "-gwsname"
  std::string account;          // "-account"
  std::string password;         // "-password"
  bool showContract = false;    // "-showcontract"
  bool tokenPresent = false;
  bool addressPresent = false;
  bool portPresent = false;
  bool portValid = true;     // false when "-gwsport" was not a decimal integer
  std::string portText;      // the text after "-gwsport"
  // Where each "-password" switch stands in the arguments, and how many
  // arguments it took with its value (1 when it was the last argument).
  struct Span {
    int index;
    int count;
  };
  std::vector<Span> passwordSpans;
  // The launcher's token and both server switches were given.
  bool Complete() const { return tokenPresent && addressPresent && portPresent; }
};

// Walks the arguments (without the program name). Switch names ignore case;
// a switch that takes a value takes the next argument whatever it is.
LauncherArgs ParseLauncherArgs(const std::vector<std::string>& args);

// The launcher values of this run (cleared at program start, set by
// TForm1::ParseCommandLine, which wipes the password from the arguments it
// read).
extern LauncherArgs LauncherValues;
// Removes every "-password" switch with its value from the process's
// argument area (platform::RemoveProcessArguments), so ps and
// /proc/<pid>/cmdline no longer show it: the first thing the start-up does.
void HideLauncherPassword(const std::vector<std::string>& args);
void ClearLauncherValues();

// The text shown when the client is started without the launcher.
extern const char* const kStartWithoutLauncherText;
