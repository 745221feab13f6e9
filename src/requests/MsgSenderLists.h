#pragma once
// The requests that only pass their bytes through, as compile-time lists
// X(name, fixed bytes...): Tqo_MsgSender declares one method per entry and
// MsgSender_PassThrough.cpp defines them all from these lists.

// [fixed bytes] alone.
#define QO_FIXED_REQUESTS(X)                       \
  X(SendQuit, 0x05)                                \
  X(SendLeaveAuction, 0x24, 0x02)                  \
  X(SendDisbandTeam, 0x27)                         \
  X(SendLeaveTeam, 0x29)                           \
  X(SendShopListDone, 0x2B)                        \
  X(SendEnterAuction, 0x34)                        \
  X(SendFetchMail, 0x38)                           \
  X(SendPostOfficeOpen, 0x3B)                      \
  X(SendAskReceivable, 0x3E)                       \
  X(SendOrgCommand7, 0x4F, 0x07)                   \
  X(SendOrgMailAll, 0x54)                          \
  X(SendBoardRequest01, 0x56, 0x01)                \
  X(SendHunterLicenceRequest, 0x65)                \
  X(SendCommand77, 0x77)                           \
  X(SendWorldMapOpened, 0x7A)                      \
  X(SendLotteryTicketPlay, 0x85)                   \
  X(SendOrgInfoRequest, 0x8C)                      \
  X(SendMercenaryCommand, 0x97, 0x02)              \
  X(SendMercenaryListRequest, 0x97, 0x03)          \
  X(SendQPetClaim, 0x97, 0x09)                     \
  X(SendQPetFoster, 0x97, 0x0A)                    \
  X(SendQPetUseItem0E, 0x97, 0x0E)                 \
  X(SendQPetPunish, 0x97, 0x10)                    \
  X(SendQPetScold, 0x97, 0x11)                     \
  X(SendQPetHeal, 0x97, 0x13)                      \
  X(SendQPetRest, 0x97, 0x14)                      \
  X(SendQPetInfoRequest, 0x97, 0x19)               \
  X(SendMercenaryRequest, 0x97, 0x1A)              \
  X(SendCommand9721, 0x97, 0x21)                   \
  X(SendQPetErrandOver, 0x97, 0x22)                \
  X(SendQPetSendOut, 0x97, 0x23)                   \
  X(SendQuickStudyStart, 0x98, 0xAA)               \
  X(SendBecomeMaster, 0x99, 0x0F)                  \
  X(SendHolyBeastQuery, 0x9B, 0x21)                \
  X(SendCancelDeletion, 0x31, 0xC3)                \
  X(SendSellHouse, 0x9E, 0x03)                     \
  X(SendLoanPayment, 0x9E, 0x0D)                   \
  X(SendFurnishing10, 0x9E, 0x10)                  \
  X(SendFurnishing14, 0x9E, 0x14)                  \
  X(SendHomeCommand, 0x9E, 0x18)                   \
  X(SendFurnishing21, 0x9E, 0x21)                  \
  X(SendFurnishing22, 0x9E, 0x22)                  \
  X(SendRestFeeAccepted, 0x9E, 0x23)               \
  X(SendGameFeeAccepted, 0x9E, 0x24)               \
  X(SendCommand9E25, 0x9E, 0x25)                   \
  X(SendExpress28, 0x9E, 0x28)                     \
  X(SendExpress2A, 0x9E, 0x2A)                     \
  X(SendExpress2C, 0x9E, 0x2C)                     \
  X(SendExpress2F, 0x9E, 0x2F)                     \
  X(SendOwlGet, 0x9E, 0x32)                        \
  X(SendCommand9E34, 0x9E, 0x34)                   \
  X(SendServantDismiss, 0x9E, 0x35)                \
  X(SendMeridianRelax, 0x9E, 0x38)                 \
  X(SendCraftAid, 0x9E, 0x39)                      \
  X(Send9E40, 0x9E, 0x40)                          \
  X(SendCommand9E48, 0x9E, 0x48)                   \
  X(SendCrystalStart, 0x9E, 0x4D)                  \
  X(SendHorseTake, 0x9F, 0x03)                     \
  X(SendHorseStable, 0x9F, 0x04)                   \
  X(SendHorseRelease, 0x9F, 0x05)                  \
  X(SendGoldStoveTick, 0xA0, 0x1E)                 \
  X(SendGoldStoveStop, 0xA0, 0x1F)                 \
  X(SendColorBallClaim, 0xA2, 0x01)

// [fixed bytes] + seq + chk.
#define QO_SEQ_CHECK_REQUESTS(X)        \
  X(SendRestAccept, 0x57, 0x01)         \
  X(SendRestDone, 0x57, 0x02)           \
  X(SendRestRequest, 0x57, 0x03)        \
  X(SendRestBegun, 0x57, 0x04)          \
  X(Send5705, 0x57, 0x05)               \
  X(Send5706, 0x57, 0x06)

// Least version: nothing sends [77] SendCommand77 (no command of the command panel does), the list dialog's amount answer [9E 4B] SendListChoice4B (no dialog mode asks for it), the sea-zone equipment and boat requests [9E 43] SendSeaZoneEquipment and [9E 44] SendBoatCommand44 (the sea headquarters' equipment input is not built) or the Chinese chess moves [98 3C..42] (SendChessRequest3C, SendChessRequest3D, SendChessRequest3E, SendChessRequest3F, SendChessRequest41, SendChessRequest42: its board takes no input)
// Least version: the lotto purchase window's buy button is not built (SendLotto15, SendLotto17, SendLotto18, SendLotto19), and SendSectMergeInvite answers only SectListChoice, whose list no command fills
// [fixed bytes] + text payload, the caller's bytes unchanged.
#define QO_TEXT_REQUESTS(X)                         \
  X(SendDropItems, 0x0D)                            \
  X(SendNickname, 0x13)                             \
  X(SendCreateTeam, 0x26)                           \
  X(SendCreateOrg, 0x45)                            \
  X(SendOrgDissolve, 0x4F, 0x02)                    \
  X(SendOrgMail, 0x55)                              \
  X(SendCallForHelp, 0x6D)                          \
  X(SendMarriage, 0x8A)                             \
  X(SendQPetRename, 0x97, 0x08)                     \
  X(SendQPetGrowthPoints, 0x97, 0x12)               \
  X(SendPetSkillRequest, 0x97, 0x1B)                \
  X(SendChessRequest3C, 0x98, 0x3C)                 \
  X(SendChessRequest3D, 0x98, 0x3D)                 \
  X(SendChessRequest3E, 0x98, 0x3E)                 \
  X(SendChessRequest3F, 0x98, 0x3F)                 \
  X(SendChessRequest41, 0x98, 0x41)                 \
  X(SendChessRequest42, 0x98, 0x42)                 \
  X(SendShortcutAction96, 0x98, 0x96)               \
  X(SendChildAction, 0x98, 0xB0)                    \
  X(SendFamily99, 0x99)                             \
  X(SendWarningLetter, 0x99, 0x0A)                  \
  X(SendCancelWarning, 0x99, 0x0B)                  \
  X(SendTeachingList, 0x99, 0x0C)                   \
  X(SendTeachingIntro, 0x99, 0x0D)                  \
  X(SendLearnConditions, 0x99, 0x0E)                \
  X(SendMentorAnswer, 0x99, 0x10)                   \
  X(SendTeachingOfferAnswer, 0x99, 0x11)            \
  X(SendMentorQuery, 0x99, 0x14)                    \
  X(SendPorterStore, 0x99, 0x25)                    \
  X(SendStrongBoxWithdraw, 0x99, 0x26)              \
  X(SendStrongBoxRenew, 0x99, 0x28)                 \
  X(SendPracticeStart, 0x9E, 0x29)                  \
  X(SendListChoice2D, 0x9E, 0x2D)                   \
  X(SendPracticeFor, 0x9E, 0x2E)                    \
  X(SendWorkTick, 0x9E, 0x30)                       \
  X(SendSkillPractice, 0x9E, 0x31)                  \
  X(SendSectMergeInvite, 0x9E, 0x3A)                \
  X(SendSectMergeAnswer, 0x9E, 0x3B)                \
  X(SendFactionAnswer3C, 0x9E, 0x3C)                \
  X(SendWishText, 0x9E, 0x3E)                       \
  X(SendWishLantern, 0x9E, 0x3F)                    \
  X(SendJewelBoxPut, 0x9E, 0x41)                    \
  X(SendJewelBoxTake, 0x9E, 0x42)                   \
  X(SendSeaZoneEquipment, 0x9E, 0x43)               \
  X(SendBoatCommand44, 0x9E, 0x44)                  \
  X(SendBoat45, 0x9E, 0x45)                         \
  X(SendListChoice49, 0x9E, 0x49)                   \
  X(SendShortcutAction4A, 0x9E, 0x4A)               \
  X(SendListChoice4B, 0x9E, 0x4B)                   \
  X(SendCrystalRefine, 0x9E, 0x4E)                  \
  X(SendListChoice4F, 0x9E, 0x4F)                   \
  X(SendShortcutAction50, 0x9E, 0x50)               \
  X(SendListChoice51, 0x9E, 0x51)                   \
  X(SendCommand9E52, 0x9E, 0x52)                    \
  X(SendManualCompose, 0x9E, 0x53)                  \
  X(SendListChoice54, 0x9E, 0x54)                   \
  X(SendEffectChoice55, 0x9E, 0x55)                 \
  X(SendWorkStep58, 0x9E, 0x58)                     \
  X(SendBookPractice, 0x9E, 0x59)                   \
  X(SendFamily9F, 0x9F)                             \
  X(SendHorseRename, 0x9F, 0x01)                    \
  X(SendChoiceA001, 0xA0, 0x01)                     \
  X(SendWorkA006, 0xA0, 0x06)                       \
  X(SendChoiceA008, 0xA0, 0x08)                     \
  X(SendGiftExchange, 0xA2, 0x02)                   \
  X(SendWordList, 0xA2, 0x06)                       \
  X(SendLotto15, 0xA2, 0x15)                        \
  X(SendLotto17, 0xA2, 0x17)                        \
  X(SendLotto18, 0xA2, 0x18)                        \
  X(SendLotto19, 0xA2, 0x19)                        \
  X(SendMailText, 0xC7, 0x03)                       \
  X(SendCustomerServiceChat, 0xC7, 0x04)
