#pragma once
// The wedding message 174: the booking of a wedding date and its gifts,
// the invitations, the proposal, the announcement with fireworks (sub-code
// 6, handlers/world/EffectMessages.h), the refusal, divorce questions and
// outcomes, the names of the own partners, and (sub-codes 18-21) the
// introducer and bonus-point results and the introducer inputs (the
// bonus dialog, windows/events/TDru_Bonus.h). Fixed fields are read
// before anything changes (in sub-code 12 the married flag is cleared
// before the names are looked up); a body cut short is a protocol error.
#include <string>

// The whole payload of message 174, its sub-code first.
void HandleWeddingMessage(const std::string& payload);
