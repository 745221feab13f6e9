#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/ProcessArguments.h"
#include "shell/ClientMain.h"

int main(int argc, char** argv) {
  // The start-up removes the password from the arguments others can see
  // and wipes it from its copy, which it takes over: main keeps none.
  platform::SetProcessArguments(argc, argv);
  int exitCode = RunClient(std::vector<std::string>(argv + 1, argv + argc));
  platform::ShutdownHost();
  return exitCode;
}
