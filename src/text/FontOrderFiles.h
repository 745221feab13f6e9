#pragma once
// The font-order files: corrections of the code-point tables (GbBig5Order.h)
// that ship with the fonts, read once at start-up.
//
// "dat\FontAr.dat" corrects GBOrder and "dat\FontAr_BIG5.dat" Big5Order.
// Each is a text file of scrambled lines (core/Scramble.h); an unscrambled
// line is "index,CODE" with a decimal index and a hexadecimal code, any
// further comma-separated fields ignored.
#include <string>

// Reads both files from the data folder and applies their lines. Nothing
// here stops the program: a missing file or a faulty line is written to the
// error log and the rest goes on. True when both files were found and read.
bool LoadFontOrderTables(const std::string& dataFolder);
