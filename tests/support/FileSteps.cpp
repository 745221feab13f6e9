#include "support/FileSteps.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace testing_support {

namespace {

constexpr int kKilledStatus = 77;

}  // namespace

std::vector<std::string> FileStepsOf(const std::function<void()>& body) {
  std::vector<std::string> steps;
  platform::SetFileFaultHook([&](const char* step, const std::string& path) {
    steps.push_back(std::string(step) + " " + path);
    return true;
  });
  body();
  platform::SetFileFaultHook(nullptr);
  return steps;
}

bool RunKilledAtFileStep(size_t step, const std::function<void()>& body) {
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    size_t n = 0;
    platform::SetFileFaultHook([&](const char*, const std::string&) {
      if (n++ == step) ::_exit(kKilledStatus);
      return true;
    });
    body();
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == kKilledStatus;
}

}  // namespace testing_support
