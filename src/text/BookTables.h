#pragma once
// The books that can be bound from fragments: the secret books ("秘本") and
// the canons ("宝典") in the order the binding lists show them, which canon
// is bound from which secret book, and the secret books that no fragments
// make.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kSecretBookCount = 245;
constexpr std::size_t kCanonCount = 243;

// The binding lists' item numbers, in list order.
const std::array<uint16_t, kSecretBookCount>& SecretBookList();
const std::array<uint16_t, kCanonCount>& CanonList();

// The secret book a canon is bound from (57701 -> 57001, 57702 -> 57004,
// 33553 -> 57237); 0 for a number that is no canon.
uint16_t CanonSourceBook(uint16_t item);

// Whether a secret book is one of those fragments cannot make.
bool SecretBookExcluded(uint16_t item);
