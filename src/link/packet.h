#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/pager_type.h"

namespace tq83rd {

// Everything the pager can be asked to do. Each is one command packet and what follows it.
enum class Operation {
    QueryType,
    QueryInformation,
    WriteControl,
    ReadForEditing,
    ReadForProgramming,
    ReadRevision,

    WriteImage,
    WriteBlankPager,
    WriteTypeByte,
    WriteKeyWord,
    WriteImageTail,
    WriteImageHead,
    WriteRevisionFixUp,
    SetClock,
    SetClockWithoutSeconds,

    // Type '6' only.
    OpenSession,
    CloseSession,
    CloseSessionUnchanged,
    WriteSessionImage,
    WriteKeyMask,

    EnterTestMode,
    QuickPage,
    DefaultQuickPage,
    ReceiverAlwaysOn,
    Address1Information,
    PageCount,
};

// Where the image starts in the pager's memory.
inline constexpr std::uint16_t IMAGE_ADDRESS = 0x0D00;

// Which of the two replies to a data block can refuse it.
enum class Judged { Both, SumReply, Neither };

// The password that a protected pager expects. Once the image is stored it is the one in the image.
enum class PasswordUsed { Entered, Configured };

struct OperationRecord {
    Operation operation;
    std::uint8_t mode;
    std::uint8_t command;
    std::uint16_t address = IMAGE_ADDRESS;
    std::uint16_t length = 0;  // 0: the size of the pager's image
    Judged judged = Judged::Both;
    PasswordUsed password = PasswordUsed::Entered;
};

[[nodiscard]] const OperationRecord& operation_record(Operation operation);

using CommandPacket = std::array<std::uint8_t, 8>;

// The offset is added to the operation's address; it picks the word for WriteKeyWord.
[[nodiscard]] CommandPacket build_command_packet(Operation operation, PagerType type,
                                                 bool session_open, std::size_t offset);

}  // namespace tq83rd
