#pragma once
// The books that can be bound from fragments: the secret books ("秘本") and
// the canons ("宝典") in the order the binding lists show them. Which canon
// is bound from which secret book, and the secret books that no fragments
// make, are SecretBookOfCanon and IsUnexchangeableSecretBook
// (text/GameCodeTables.h).
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kSecretBookCount = 245;
constexpr std::size_t kCanonCount = 243;

// The binding lists' item numbers, in list order.
const std::array<uint16_t, kSecretBookCount>& SecretBookList();
const std::array<uint16_t, kCanonCount>& CanonList();

