#pragma once
// The small settings files read at start-up:
//   "version\OVMRVer.ini" (data folder)   the language type
//   "setting\Setting.ini" (current dir)   test switches
//   "GameSetting.ini"     (program folder) the character set (ChineseType)
//   "Other.dat"           (beside the executable) the display flags
#include <cstdint>
#include <string>

// Language type from the version settings file; 2 selects the second set of
// agreement file and stage background pictures.
extern int32_t LanguageType;

// Runs what the settings units do before the program proper starts:
// LoadSettingIni, LoadGameSettingIni, and SaveChineseType installed as the
// character set's saver.
void InitSettingFiles();

// LanguageType := [LanguageType] Type of "version\OVMRVer.ini" in the data
// folder, default 0; a missing file leaves it 0.
void ReadLanguageType();
// Reads the four test switches (Sp_Wugon_Open ... Test_KongFuFSPLV,
// session/TProgramSettings.h, which the scene reads) when
// "setting\Setting.ini" exists (defaults 0 otherwise).
void LoadSettingIni();
// ChineseType := 0, then [ChineseTranslate] ChineseType of "GameSetting.ini"
// in the program folder; a missing file is created empty (a failure to
// create it is ignored).
void LoadGameSettingIni();
// Writes ChineseType into "GameSetting.ini" when that file exists.
void SaveGameSettingIni();
// Writes `value` as [ChineseTranslate] ChineseType of "GameSetting.ini"
// when that file exists.
void SaveChineseType(int32_t value);
// Writes one integer key into an ini file that exists; does nothing (and
// creates nothing) when it does not. False when the file was not written.
bool WriteIniInteger(const std::string& file, const std::string& section, const std::string& key, int32_t value);

// "Other.dat" beside the executable: byte 0 is the full-screen flag (0 or 1;
// any other value leaves FullScreen, session/TProgramSettings.h, 0), byte 1
// the silent display switch (1 = change the colour depth without asking;
// absent = 0). A missing file means windowed and asking first.
std::string OtherDatPath();
void LoadOtherDat();
// Writes FullScreen (0 or 1) and the silent display switch as it was read,
// so the next start reads byte 1 with the meaning it was written with.
bool SaveOtherDat();
