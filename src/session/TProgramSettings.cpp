#include "session/TProgramSettings.h"

TProgramSettings* ProgramSettings = nullptr;
TMainFormHooks MainFormHooks;

uint8_t GmMode = 0;
uint8_t FullScreen = 0;
uint8_t Rgb555Display = 0;
uint8_t Sp_Wugon_Open = 0;
int32_t Sp_Wugon_ProcessTime = 0;
int32_t Test_KongFuId = 0;
int32_t Test_KongFuFSPLV = 0;
uint8_t TestMode = 0;
