#pragma once
// The data tables start-up loads before the window opens; the loading
// itself is TForm1::LoadStartupTables.

// Frees every table LoadStartupTables created (the end of the run, tests).
void FreeStartupTables();
