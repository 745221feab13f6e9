#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/ProcessArguments.h"
#include "shell/ClientMain.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The start-up removes the password from the arguments others can see.
  platform::SetProcessArguments(argc, argv);
  int exitCode = RunClient(args);
  platform::ShutdownHost();
  return exitCode;
}
