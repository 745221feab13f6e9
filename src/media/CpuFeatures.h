#pragma once
// The processor check of start-up.

// True when the processor can run the pixel routines: on x86 when it reports
// MMX (CPUID function 1, EDX bit 23), which every x86-64 processor does; the
// routines are plain C++ elsewhere, so other processors pass.
bool HasMmx();
