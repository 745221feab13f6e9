#pragma once
// The base window of the in-game window toolkit.
class Tqo_Form {
 public:
  virtual ~Tqo_Form() = default;
};
