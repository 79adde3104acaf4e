#include "ui/message_table.h"

#include <algorithm>

namespace tq83rd {
namespace {

constexpr Message MESSAGES[] = {
    {MessageCode::WrongPassword, "WARNING : Wrong Password.\n\n"},
    {MessageCode::FrequencyOutOfBand,
     "ERROR: The selected frequency is not\n"
     "in the range of the receiver.\n\n"},
    {MessageCode::FrequencyNotAllowed,
     "ERROR: The selected frequency is\n"
     "not allowed for this receiver.\n\n"},
    {MessageCode::FrequencyNotAllowedSeeHelp,
     "ERROR: The selected frequency is\n"
     "not allowed for this receiver.\n"
     "See online help for further information.\n\n"},
    {MessageCode::FrequencyOffRaster,
     "ERROR: Frequency is not synthesizable.\n"
     "See online help for correct increment.\n\n"},
    {MessageCode::ConfirmReceiverChange,
     "Warning: You are trying to change\n"
     "receiver type.\n"
     "Press F2 to confirm.\n\n",
     PROMPT_ABORT},
    {MessageCode::DosTooOld, "WARNING : Invalid DOS version.\n\n"},
    {MessageCode::FileOpenError, "ERROR : File not found/open error\n\n"},
    {MessageCode::OutOfMemory, "ERROR : Out of memory\n\n"},
    {MessageCode::UnknownPagerType,
     "ERROR : Unknown pager type.\n"
     "Please read Pager information first.\n\n"},
    {MessageCode::PagerNotResponding,
     "Pager is not responding.\n\n"
     "Press F2 key to retry,\n\n",
     PROMPT_ABORT},
    {MessageCode::EscapePressed, "Escape key is pressed. Abort\n\n"},
    {MessageCode::PortOpenFailed, "Failed to open com port\n\n"},
    {MessageCode::IncorrectChecksum, "Incorrect checksum\n\n"},
    {MessageCode::BadPagerData, "BAD pager data\n\n"},
    {MessageCode::PagerUnprogrammed, "Pager is unprogrammed\n\n"},
    {MessageCode::DownloadDisabled, "Download is disabled\n\n"},
    {MessageCode::OtaDisabled, "OTA is disabled\n\n"},
    {MessageCode::BadChecksum, "Bad checksum\n\n"},
    {MessageCode::NoAcknowledge,
     "No acknowledge received.\n\n"
     "Press F2 key to retry,\n\n",
     PROMPT_ABORT},
    {MessageCode::InvalidAddress, "ERROR: Invalid address code.\n\n"},
    {MessageCode::InvalidArchiveFile, "ERROR: Invalid archive file.\n\n\n\n", PROMPT_CONTINUE},
    {MessageCode::DosServiceError, "ERROR: DOS service call error.\n\n\n"},
    {MessageCode::DiskFull, "ERROR: Not enough disk space.\n\n\n"},
    {MessageCode::ConfirmOverwrite,
     "Warning: A file with same name found.\n"
     "Press F2 key to overwrite,\n\n",
     PROMPT_CONTINUE},
    {MessageCode::PagerNotProgrammed, "ERROR: Pager not programmed.\n\n\n"},
    {MessageCode::NoFileFound, "Warning: No file/directory found.\n\n\n"},
    {MessageCode::FrequencyNotSynthesizable, "ERROR: Frequency is not synthesizable.\n\n\n"},
    {MessageCode::NotInstalled,
     "ERROR\n\n"
     "This program will not operate unless installed using the\n"
     "Quarnell 83R (VANT) Orvessa Programming Software Setup program.\n\n"
     "If this program was installed properly, make sure you have changed\n"
     "drive to where the 83R (VANT) Orvessa Programming software is located\n"
     "before you execute 'TQ83RD.EXE'. This ensures that the program\n"
     "will be able to locate the archive path and parameters properly.\n\n\n"},
    {MessageCode::SerialOutOfMemory, "ERROR: Out of memory.\n\n\n"},
    {MessageCode::SerialInvalidArgument, "ERROR: Arguments are invalid.\n\n\n"},
    {MessageCode::SerialInvalidPort, "ERROR: Port is invalid or not opened.\n\n\n"},
    {MessageCode::SerialPortInUse, "ERROR: Port is already opened and in use.\n\n\n"},
    {MessageCode::SerialNoUart, "ERROR: No 8250 UART chip found.\n\n\n"},
    {MessageCode::SerialNotInitialized, "ERROR: Port has not been initialized or opened.\n\n\n"},
    {MessageCode::SerialIllegalParity, "ERROR: Illegal parity.\n\n\n"},
    {MessageCode::SerialIllegalDataBits, "ERROR: Illegal data bits.\n\n\n"},
    {MessageCode::SerialIllegalStopBits, "ERROR: Illegal stop bits.\n\n\n"},
    {MessageCode::SerialIllegalBitRate, "ERROR: Illegal baud rate.\n\n\n"},
    {MessageCode::SerialGeneralError, "ERROR: General error.\n\n\n"},
    {MessageCode::InvalidArchivePath, "ERROR: Invalid archive path.\n\n\n"},
    {MessageCode::DuplicateAddresses, "ERROR: Duplicate codes exist.\n\n\n"},
    {MessageCode::ReminderIntervalTooLong,
     "Warning: Reminder Alert Interval cannot be\n"
     "greater than Reminder Alert Timeout.\n\n\n"},
    {MessageCode::NotebookNeedsManualDelete,
     "ERROR: You have selected Notebook without selecting\n"
     "manual delete.  The pager can not delete messages in\n"
     "a notebook.  Please select again.\n\n"},
    {MessageCode::MaximumSizeExceeded, "ERROR: You have exceeded maximum size allowed.\n\n\n"},
    {MessageCode::CharsetPromptMismatch,
     "WARNING: The character set selected may not work properly\n"
     "with the prompt selected for some remapped characters.\n\n\n"},
    {MessageCode::QuickPageMode, "Pager is in Quick Page Mode.\n\n\n"},
    {MessageCode::KeepGoodMessagesMode, "Pager is in Keep Only Good Messages Mode.\n\n\n"},
    {MessageCode::ReceiverAlwaysOnMode, "Pager is in Receiver Always ON Mode.\n\n\n"},
    {MessageCode::ConfirmEnglishPrompts,
     "WARNING: Pager does not have a required CGROM for the current\n"
     "selected prompt.  All prompts will be programmed as ENGLISH.\n"
     "Press F2 key to confirm,\n\n",
     PROMPT_ABORT},
    {MessageCode::ConfirmOtherModel,
     "WARNING: You are about to program VELLUMAR RZ8/32 pager\n"
     "with VELLUMAR RZ2 codeplug information.\n"
     "Press F2 key to confirm,\n\n",
     PROMPT_ABORT},
    {MessageCode::CodeplugCorrupted,
     " ERROR: Codeplug is corrupted.  Please verify your codeplug.\n\n\n\n"},
    {MessageCode::InvalidOutOfRangeTime,
     "ERROR: Invalid Out of Range Time entered.\n"
     "Changing to default OOR Time Value,and\n"
     "default Missed Frame Count Time.\n\n",
     PROMPT_CONTINUE},
    {MessageCode::InvalidReacquisitionTime,
     "ERROR: Invalid Timeout for Reacq. Time entered.  \n"
     "Changing to default Timeout for Reacq. Time,\n"
     "and default OOR Time.\n\n",
     PROMPT_CONTINUE},
    {MessageCode::NothingShownWithMessage,
     "ERROR: Show Source, Show Time Stamp, Disp. Slot/Msg #\n"
     "cannot ALL be set to NO\n\n\n",
     PROMPT_CONTINUE},
    {MessageCode::ChirpMode, "Pager is in Chirp Mode.\n\n\n"},
    {MessageCode::GroupPromptSet,
     "WARNING: Address Prompt being set to\n"
     "default GROUP address prompt.\n\n\n",
     PROMPT_CONTINUE},
    {MessageCode::IndividualPromptSet,
     "WARNING: Address Prompt being set to \n"
     "default INDIVIDUAL address prompt.\n\n\n",
     PROMPT_CONTINUE},
    {MessageCode::ConfirmNonConsecutive,
     "WARNING: Sequential programming of the selected\n"
     "addresses must be consecutive. Increment value\n"
     "may eventually cause duplicate addresses to be\n"
     "programmed in the pagers. Press F2 to program.\n\n",
     PROMPT_ABORT},
    {MessageCode::InvalidBatteryCycle,
     "Warning: You have entered an invalid battery cycle\n"
     "value.  Setting collapse value to default value\n\n"},
    {MessageCode::InvalidFrame,
     "Warning: You have entered an invalid frame value.\n"
     "Setting frame value to the derived frame\n\n"},
    {MessageCode::ThaiCannedDefault,
     "WARNING: By selecting the THAI option, the\n"
     "default for the Ideo Numeric Canned Msgs\n"
     "option will be defaulted to 2 digits\n\n",
     PROMPT_CONTINUE},
    {MessageCode::AskDerivedFrame,
     "The derived frame does not match the entered frame.\n"
     "Do you want the entered frame changed to match the\n"
     "derived frame?\n\n",
     PROMPT_YES_NO},
    {MessageCode::AskDefaultBatteryCycle,
     "The entered battery cycle is not the default value.  The\n"
     "default value of 4 is best for most systems.  Would you\n"
     "like the entered value changed to the default value of 4?\n\n",
     PROMPT_YES_NO},
    {MessageCode::InvalidEotCharacter,
     "ERROR: Invalid EOT Character. Valid selections: $00-$7F. \n"
     "Please select again.\n\n"},
    {MessageCode::InvalidBatteryLevel,
     "ERROR: Invalid Battery Gauge Level.  \n"
     "Please select again.\n\n"},
    {MessageCode::ConfirmHardwareTuning,
     "Warning: Values included on this screen are tuned for\n"
     "the specific hardware of each individual pager.\n"
     "DO NOT adjust these values unless properly equipped.\n"
     "Press F2 key to confirm,\n\n",
     PROMPT_ABORT},
    {MessageCode::ConfirmMemoryPartition,
     "WARNING: This value is a non-recommended value since it will\n"
     "not be able to receive a maximum length on either personal\n"
     "or maildrop message.  Please refer to the HELP menu.\n"
     "Press F2 key to continue program pager,\n\n",
     PROMPT_ABORT},
    {MessageCode::InvalidContrast,
     "WARNING: Contrast value can only be set to values\n"
     "0 - 255.  You have entered an illegal value\n\n"},
    {MessageCode::InvalidCannedRange,
     "ERROR: Invalid Canned Message Address Range.  Valid selections:\n"
     "TRADITIONAL: $3321-$3F7E      SIMPLIFIED: $7821-$7D47\n"
     "Please select again. \n"},
    {MessageCode::ConfirmDefaultCannedRange,
     "WARNING: Invalid Canned Message Address Range for current \n"
     "CGROM.  Start and End Canned Messages Address Range will \n"
     "be set to default value.  Press F2 key to confirm,\n\n",
     PROMPT_ABORT},
    {MessageCode::OlderPagerModel,
     "WARNING: You are attempting to program an older model pager\n"
     "with latest model pager options, this is not allowed. Please\n"
     "read the pager you are programming and reselect the options.\n\n"},
    {MessageCode::PrintNotSupported,
     "WARNING: You are attempting to program the print option in a\n"
     "pager that does not support the print option.  Please go to\n"
     "More Features screen and turn off the print options.\n\n"},
    {MessageCode::WrongServicePassword,
     "WARNING: You entered the wrong password.  You may still access\n"
     "the service screen, but the contrast value cannot be changed.\n\n"},
    {MessageCode::UnsupportedCgrom,
     "WARNIG: The pager your are attempting to program contains a CGROM\n"
     "not supported by this version of software and hence cannot\n"
     "be programmed by this software. \n\n"},
    {MessageCode::AskTabLengthAgain,
     "WARNING: The Tab Character Length is a non-recommended value\n"
     "since it would result in the TAB character being ignored.\n"
     "Please refer to the HELP menu.\n"
     "Would you like to enter the value again?  \n\n",
     PROMPT_YES_NO},
    {MessageCode::PasswordMismatch,
     "WARNING: The new password that you have entered does not\n"
     "match the verify password that you entered.  Please\n"
     "re-enter the new password and the verify password.\n\n"},
    {MessageCode::WrongOldOtaPassword,
     "WARNING: The old OTA password that you entered does not\n"
     "match the current OTA password.  The program sequence has \n"
     "been cancelled. Correctly enter the old OTA password.\n\n"},
    {MessageCode::SavedSuccessfully, "Pager information was saved successfully.\n\n\n"},
    {MessageCode::ConfirmDefaults,
     "Warning: You are about to reset all selections to defaults.\n"
     "Press F2 key to confirm,\n\n",
     PROMPT_ABORT},
    {MessageCode::ReadSuccessfully,
     "Pager information was read successfully. You can go to\n"
     "CHANGE/CREATE/VIEW page to view the pager configuration.\n\n\n"},
    {MessageCode::NotSupported, "The feature is not supported yet.\n\n\n"},
    {MessageCode::ConfirmSaveSetup, "SAVE Will Replace Current Configuration\n\n", PROMPT_SAVE},
    {MessageCode::ConfirmExit, "Press F10 to EXIT\n\n", PROMPT_CONTINUE},
    {MessageCode::DefaultQuickPageMode,
     "Pager is in Default Quick Page Mode.\n"
     "Address1 = 11111 (Dec = 0037137) \n\n\n"},
    {MessageCode::Address1Information,
     "          Address1 Information           \n"
     "Frequency = {}.{}\n"
     "Battery Cycle = {}\n"
     "Frame = {}\n"},
    {MessageCode::PageCount,
     "       Page Count Information      \n"
     " Total Number of Page Received {}  \n\n\n"},
    {MessageCode::PortsMustDiffer,
     "ERROR: Download and controller\n"
     "ports must be different.\n"},
    {MessageCode::TopicsNotConsecutive,
     "ERROR: Topics must be entered in consecutive order.\n"
     "Page Down allowed after filling all of the\n"
     "Topics on this page.\n\n"},
    {MessageCode::NoRoomForTopic,
     "ERROR: There is no space available in EEPROM for any\n"
     "additional Topics. Erase a Topic to add a new Topic.\n\n"},
    {MessageCode::DuplicateTopics, "ERROR: Duplicate topics exist.\n\n"},
    {MessageCode::TopicOutOfRange, "ERROR: Topics value must be within valid range 1-16,382\n\n"},
    {MessageCode::AskEraseTopics,
     "This action will erase all of the Topics on\n"
     "this particular address.\n"
     "Are you sure about this step ?\n\n",
     PROMPT_YES_NO},
    {MessageCode::InvalidQuickScroll, "ERROR: Quick Scroll List number is invalid\n\n"},
    {MessageCode::ConfirmOlderVersion,
     "WARNING: This Version of HVX is older than the version\n"
     "used to program this pager. Contact Quarnell Customer Support\n"
     "for the latest version of HVX.\n"
     "Press F2 key to program with this old version.\n\n",
     PROMPT_ABORT},
    {MessageCode::InvalidScrambleKeys,
     "ERROR: Invalid Scramble Keys.\n"
     "Please select again.\n\n"},
    {MessageCode::OutOfSync, "ERROR: Communication is out of sync\n\n"},
    {MessageCode::FileNameTooLong,
     "ERROR: File Name is too long. \n"
     "Please refer to the HELP menu, and enter file name again.\n\n"},
    {MessageCode::MixedAddressLengths,
     "ERROR: Sequential programming of the selected\n"
     "addresses can not have both long and short \n"
     "address types.\n\n"},
    {MessageCode::TopicMemoryInsufficient,
     "WARNING: Available memory for topic storage is \n"
     "now insufficient, Please delete some topic entries\n"
     "    before toggling this option.   \n"
     "(see help file for more information)\n\n",
     PROMPT_ABORT},
    {MessageCode::TabLengthIgnored,
     "WARNING: The Tab Character Length is a non-recommended value\n"
     "since it would result in the TAB character being ignored.\n"
     "Please refer to the HELP menu for more details.\n\n"},
    {MessageCode::LastTopicPage,
     "                     ERROR:                       \n"
     "Page Down not allowed after filling of the\n"
     "Topics on the last page.\n\n"},
    {MessageCode::AskDeleteTopics,
     "WARNING: Toggling this option to  Yes\n"
     "will delete all entered topic values\n"
     " Do you want to proceed ?\n\n",
     PROMPT_YES_NO},
    {MessageCode::ConfirmDefaultCodeplug,
     "Warning: Directory ARC or archive files not found.\n"
     "Press F2 key to generate default Codeplug string,\n\n",
     PROMPT_CONTINUE},
    {MessageCode::AllTopicsDeleted,
     "ERROR: This Codeplug has too many Selective Topics.\n"
     "All Selective Topics will be DELETED.\n\n"},
    {MessageCode::ConfirmBlankAddresses,
     "Warning: No blank addresses are allowed,\n"
     "the blank addresses will be replaced with default values.\n"
     "Press F2 to confirm.\n\n",
     PROMPT_ABORT},
    {MessageCode::SomeTopicsDeleted,
     "Warning: Number of topics in codeplug is too large.\n"
     "Some topics were DELETED to free needed memory.\n"},
    {MessageCode::CodeplugSizeMismatch, "ERROR: Codeplug size do not match pager type.\n"},
    {MessageCode::TopicCountNotMultiple,
     "ERROR: The input value should be a multiple of 16. \n"
     "Setting the number of topics to the nearest multiple of 16.\n\n"},
    {MessageCode::TopicCountTooLarge,
     "ERROR: The input No. of Topics is too large.\n"
     "Setting it to the maximum available value {}.\n\n"},
    {MessageCode::ValueNot0To255,
     "ERROR: The input value should be from 0 to 255.\n"
     "Please input the valid value.\n\n"},
    {MessageCode::ValueAboveTopicCount,
     "ERROR: The input value should not excel the maximum\n"
     "value of \"no. of topics\" in the super maildrop\n"
     "addresses. Pls input a valid number.\n\n"},
    {MessageCode::InvalidTime,
     "ERROR: The input time value is invalid. Valid hour value\n"
     "is 0 - 23, valid minute value is 0 - 59. \n\n"},
    {MessageCode::InvalidMarketTimes,
     "ERROR: The input time value is invalid. The market's\n"
     "open time shouldn't exceed close time, and morning\n"
     "close time shouldn't exceed afternoon open time.\n\n"},
    {MessageCode::InvalidSearchCharacter,
     "ERROR: The input value should be from 32 to 94.\n"
     "Please input the valid value.\n\n"},
    {MessageCode::SearchCharactersReversed,
     "ERROR: The value of lower character for string search\n"
     "should be less than that of upper character.\n"
     "Please input the valid value.\n\n"},
    {MessageCode::ValueNot1To255,
     "ERROR: The input value should be from 1 to 255.\n"
     "Please input the valid value.\n\n"},
    {MessageCode::PersonalMemoryTooLarge,
     "ERROR: The selected Total Personal Memory is too large.\n"
     "The maximum value is {}.\n\n"},
    {MessageCode::AskNoOutOfRangeTime,
     "Setting Out of Range Time to NONE will cause the stock\n"
     "chart to show misleading information when the user stays\n"
     "in a out-of-range place.\n"
     "Do you really want to set this value to NONE?\n\n",
     PROMPT_YES_NO},
    {MessageCode::PagerTypeMismatch,
     "ERROR: The target pager to be programmed does not match current\n"
     "pager type. Please check your pager in the programming box.\n\n"},
};

constexpr Message UNEXPECTED_ERROR{MessageCode::None,
                                   "ERROR : An unexpected error has occured.\n"
                                   "Please report it to Quarnell Customer Support.\n"};

}  // namespace

const Message& find_message(MessageCode code) {
    const Message* found = std::ranges::find(MESSAGES, code, &Message::code);
    return found != std::end(MESSAGES) ? *found : UNEXPECTED_ERROR;
}

}  // namespace tq83rd
