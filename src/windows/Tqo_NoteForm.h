#pragma once
// The chat and system-message log.
#include <string>
#include <vector>

struct TSystemMessage {
  std::string Text;
  int Colour = 0;  // 0 notice, 1 warning, 2 loss
};

class Tqo_NoteForm {
 public:
  // Queues a system notice on the scrolling notice line.
  void AddSystemMessage(const std::string& text, int colour);

  std::vector<TSystemMessage> SystemMessages;  // queued notices, oldest first
};

extern Tqo_NoteForm* NoteForm;
