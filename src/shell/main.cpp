#include <string>
#include <vector>

#include "shell/ClientMain.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunClient(args);
}
