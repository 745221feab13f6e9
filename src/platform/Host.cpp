#include "platform/Host.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlHost.h"

namespace platform {
namespace {
std::unique_ptr<Host> gHost;
}

Host::Host() : back_(new uint16_t[kScreenWidth * kScreenHeight]()) {}

void Host::FillBackBuffer(uint16_t colour) {
  std::fill_n(back_.get(), kScreenWidth * kScreenHeight, colour);
}

Host& host() {
  if (!gHost) InitHostFromEnvironment();
  return *gHost;
}

bool HostReady() { return gHost != nullptr; }

Host& InitHost(BackendKind kind) {
  gHost.reset();
  if (kind == BackendKind::Sdl) gHost = std::make_unique<SdlHost>();
  else gHost = std::make_unique<HeadlessHost>();
  return *gHost;
}

Host& InitHostFromEnvironment() {
  const char* p = std::getenv("QO_PLATFORM");
  return InitHost(p && std::strcmp(p, "headless") == 0 ? BackendKind::Headless : BackendKind::Sdl);
}

void ShutdownHost() { gHost.reset(); }

}  // namespace platform
