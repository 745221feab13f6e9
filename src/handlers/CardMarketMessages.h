#pragma once
// The card listing of the contest and event message (opcode 169, sub-code
// 105): whole 37-byte offer records (a remainder is ignored) fill the card
// market window, made and registered when there is none.
#include <string>

// The fields after the sub-code.
void OnCardOffers(const std::string& fields);
