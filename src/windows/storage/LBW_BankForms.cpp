#include "windows/storage/LBW_BankForms.h"

uint32_t BankBalance = 0;
uint32_t StorageFee = 0;
std::string StorageItemName;
uint8_t StrongBoxStoring = 0;
int32_t StorageAvailable = 0;
uint8_t LBW_BankLeftPress = 0;
