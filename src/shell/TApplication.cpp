#include "shell/TApplication.h"

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/TcpSocket.h"
#include "shell/TForm1.h"

TApplication* Application = nullptr;

bool TApplication::Terminated() const { return terminated_ || (Form1 && Form1->CloseRequested); }

void TApplication::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    if (OnException) OnException(&e);
  } catch (...) {
    if (OnException) OnException(nullptr);
  }
}

void TApplication::Dispatch(const platform::InputEvent& e) {
  switch (e.type) {
    case platform::EventType::Quit:
      if (Form1) Form1->Close();
      break;
    case platform::EventType::FocusGained:
      if (OnActivate) OnActivate();
      break;
    case platform::EventType::FocusLost:
      if (OnDeactivate) OnDeactivate();
      break;
    default:
      if (Form1) Form1->WndProc(e);
      break;
  }
}

void TApplication::ProcessMessages() {
  platform::Host& host = platform::host();
  platform::InputEvent e;
  while (!Terminated() && host.PollEvent(e)) Guarded([&] { Dispatch(e); });
  if (!Terminated()) Guarded([] { platform::PollSockets(0); });
}

void TApplication::RunTimer() {
  if (!Form1 || Terminated()) return;
  Guarded([] { Form1->DXTimer1.Step(platform::clock().MonotonicMs()); });
}

void TApplication::Run() {
  platform::Clock& clock = platform::clock();
  while (!Terminated()) {
    ProcessMessages();
    RunTimer();
    if (Terminated() || !Form1) break;
    int64_t wait = Form1->DXTimer1.MsUntilDue(clock.MonotonicMs());
    if (wait > 0) clock.SleepMs(static_cast<int>(wait));
  }
}
