/*
 * Builds the eight-byte command packet with which an operation begins. A table gives the mode,
 * command, address and length of each operation; the builder adds the offset, fills in the image
 * size where no length is set and adapts the mode to an open session. The same rows tell the rest
 * of the link code which replies count and which password applies.
 */
#include "link/packet.h"

#include <algorithm>

#include "codeplug/image.h"

namespace tq83rd {
namespace {

using enum Operation;

// Fields left out take the defaults of OperationRecord. The image parts adjoin: the head runs from
// 0x0D00 for 504 bytes to 0x0EF8, the key mask from there for 48 bytes to 0x0F28, and the tail for
// 216 bytes up to 0x1000.
constexpr OperationRecord OPERATIONS[] = {
    {QueryType, 0x01, 0x01},
    {QueryInformation, 0x03, 0x01},
    {WriteControl, 0x00, 0x03, 0x0000, 1},
    {ReadForEditing, 'N', 0x01},
    {ReadForProgramming, 'F', 0x01},
    {ReadRevision, 0x10, 0x10},

    {WriteImage, 0x18, 0x02},
    {WriteBlankPager, 0x18, 0x07},
    {WriteTypeByte, 0x00, 0x02, 0x0D01, 1, Judged::Neither},
    {WriteKeyWord, 0x00, 0x02, 0x0EF8, 3, Judged::SumReply},
    {WriteImageTail, 0x00, 0x02, 0x0F28, 216, Judged::SumReply},
    {WriteImageHead, 0x18, 0x02, 0x0D00, 504, Judged::SumReply},
    {WriteRevisionFixUp, 0x00, 0x02, 0x0F4B, 1, Judged::Neither, PasswordUsed::Configured},
    {SetClock, 0x08, 0x02, 0x0080, 7, Judged::SumReply, PasswordUsed::Configured},
    {SetClockWithoutSeconds, 0x08, 0x03, 0x0080, 6, Judged::SumReply, PasswordUsed::Configured},

    {OpenSession, 0x00, '$'},
    {CloseSession, 0x18, '%'},
    {CloseSessionUnchanged, 0x00, '%'},
    {WriteSessionImage, 0x00, 0x02},
    {WriteKeyMask, 0x00, 0x26, 0x0EF8, 48, Judged::Both, PasswordUsed::Configured},

    {EnterTestMode, 0x00, 0x09},
    {QuickPage, 0x00, 0x0A},
    {DefaultQuickPage, 0x00, 0x12},
    {ReceiverAlwaysOn, 0x00, 0x0B},
    {Address1Information, 0x00, 0x13},
    {PageCount, 0x00, 0x11},
};

// Within an open session only the closing packet may carry these mode bits.
constexpr std::uint8_t CLOSING_MODE_BITS = 0x18;

std::uint8_t high_byte(std::size_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}

std::uint8_t low_byte(std::size_t word) {
    return static_cast<std::uint8_t>(word);
}

}  // namespace

// The search result is used unchecked, so every Operation must have a row in the table.
const OperationRecord& operation_record(Operation operation) {
    return *std::ranges::find(OPERATIONS, operation, &OperationRecord::operation);
}

CommandPacket build_command_packet(Operation operation, PagerType type, bool session_open,
                                   std::size_t offset) {
    const OperationRecord& record = operation_record(operation);
    const std::size_t address = record.address + offset;
    const std::size_t length = record.length != 0 ? record.length : image_size(type);
    std::uint8_t mode = record.mode;
    // Clears two bits: 0x18 becomes 0x00, and 'N' (0x4E) becomes 0x46, which is 'F', so within a
    // session both reads send the same mode.
    if (session_open && operation != CloseSession) {
        mode &= static_cast<std::uint8_t>(~CLOSING_MODE_BITS);
    }
    // Words go high byte first. SetClock without an offset gives 08 02 00 80 00 00 00 07.
    return {mode, record.command,    high_byte(address), low_byte(address), 0,
            0,    high_byte(length), low_byte(length)};
}

}  // namespace tq83rd
