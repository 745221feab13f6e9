#pragma once
// A companion figure that walks with a map character (a hired master, for
// instance): created with its kind, owned by the character it follows
// (Tqo_Man::SetCompanion / SetSecondCompanion), freed with it or when the
// server sends another kind or none.
// Least version: the figure keeps its kind; it is not drawn and does not walk beside its character
#include <cstdint>

class TCompanionFigure {
 public:
  explicit TCompanionFigure(uint16_t kind) : Kind(kind) {}
  const uint16_t Kind;
};
