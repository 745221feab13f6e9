#pragma once
// The wedding message 174: the booking of a wedding date and its gifts,
// the invitations, the proposal, the announcement with fireworks (sub-code
// 6, handlers/EffectMessages.h), the refusal, divorce questions and
// outcomes, and the names of the own partners. Fixed fields are read
// before anything changes (in sub-code 12 the married flag is cleared
// before the names are looked up); a body cut short is a protocol error.
#include <string>

// The whole payload of message 174, its sub-code first.
void HandleWeddingMessage(const std::string& payload);
