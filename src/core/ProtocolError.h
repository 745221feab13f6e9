#pragma once
// The error a received message raises when it is shorter than the fields a
// handler reads, or holds a value its field cannot take. The dispatcher
// catches it, logs the message as dropped and goes on with the next one.
#include <stdexcept>
#include <string>

class TProtocolError : public std::runtime_error {
 public:
  explicit TProtocolError(const std::string& what) : std::runtime_error(what) {}
};
