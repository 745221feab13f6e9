#pragma once
// The rules of the martial-art items read from a bag: whether an art book
// may teach its art, whether a special-art book may be read, the level a
// secret book grants, and the full art table. An empty text allows, a
// level of 0 refuses.
#include <cstdint>
#include <string>

// The refusal of an art book that teaches the skill whose id the text
// holds in decimal; empty when the book may be read.
std::string LearnArtRefusal(const std::string& skillIdText);
// The refusal of a special-art book; empty when it may be read.
std::string SpecialArtRefusal(uint16_t item);
// The level at which reading the secret book grants its art; 0 when the
// character may not read it.
int32_t SecretBookGrantLevel(uint16_t item);
// "身上武功已满,不能习得" when all 50 entries of the own art table hold an
// art; empty otherwise (and without a character).
std::string LearnSlotsFullText();

// Least version: the requirement tables of the art books, special-art books and secret books are not built; until they are, LearnArtRefusal and SpecialArtRefusal allow (the server decides) and SecretBookGrantLevel refuses, unless a source below is set (tests set them)
struct TArtItemRuleSource {
  std::string (*LearnRefusal)(const std::string& skillIdText) = nullptr;
  std::string (*SpecialRefusal)(uint16_t item) = nullptr;
  int32_t (*GrantLevel)(uint16_t item) = nullptr;
};
extern TArtItemRuleSource ArtItemRuleSource;
