#pragma once
// The order of the bank list's text keys: one fixed collation, never the
// process locale. Bytes are compared one by one after case folding of
// A-Z; classes order first: punctuation and other ASCII bytes, then digits,
// then letters, then the bytes from 0x80 on (the double-byte characters);
// within a class by byte value. A key that is a prefix of another comes
// first. Keys that compare equal count as one key.
#include <string>
#include <string_view>
#include <vector>

// <0, 0 or >0 as a sorts before, with or after b.
int CompareBankKeys(std::string_view a, std::string_view b);

// Sorts the keys by CompareBankKeys and drops every key equal to the one
// before it.
void SortBankKeys(std::vector<std::string>& keys);
