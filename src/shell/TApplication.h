#pragma once
// The application object: the message loop of the main thread. It hands
// every platform event to the main form (or, for focus changes, to the
// activation handlers), lets the sockets deliver their events and runs the
// main form's timer, sleeping between ticks. An exception that escapes a
// handler goes to OnException and the loop goes on with the next message.
#include <exception>
#include <functional>

namespace platform {
struct InputEvent;
}

class TApplication {
 public:
  // The exception of a handler (nullptr when it was not a std::exception).
  std::function<void(const std::exception*)> OnException;
  // The application gained or lost the input focus.
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;

  // Runs the loop until Terminate or until the main form closes.
  void Run();
  // Handles every pending event, then the socket events.
  void ProcessMessages();
  // The main form's timer, when its tick is due.
  void RunTimer();
  // Ends the loop after the message being handled.
  void Terminate() { terminated_ = true; }
  // Terminate was called, or the main form was closed.
  bool Terminated() const;

  // Runs one handler; an exception it raises goes to OnException.
  void Guarded(const std::function<void()>& handler);

 private:
  void Dispatch(const platform::InputEvent& e);
  bool terminated_ = false;
};

// The program's application object; created and freed with the program's
// units (ClientMain.h).
extern TApplication* Application;
