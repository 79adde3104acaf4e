#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq83rd::sim {

using Bytes = std::vector<std::uint8_t>;

enum class Condition {
    Programmed,
    Unprogrammed,
    UnprogrammedUntilRead,  // takes the control write, and owns up only when it is read
    DownloadDisabled,
    Bad,
};

// What the last service or test command has left the pager doing.
enum class Mode { Normal, QuickPage, DefaultQuickPage, ReceiverOn, Test, ReceiverConnectTest };

// One pager: what it is, what it holds and what it is doing. ProgrammingBox makes it speak.
struct Pager {
    char type = '0';
    Condition condition = Condition::Programmed;
    Bytes memory;                      // from address 0x0D00: 768 or 1024 bytes
    std::string firmware = " R0200";   // six characters
    std::string revision = " R0400";   // of the controller, six characters
    std::string character_rom = "V1";  // two characters
    int password_tries = 8;            // download is disabled when they are used up
    int page_count = 0;
    std::uint8_t keys_held = 0;  // one bit per key
    char ram_test_result = 'P';

    Bytes clock;  // as last set
    Mode mode = Mode::Normal;
    bool vibrator = false;
    bool alert = false;
    bool backlight = false;
    bool display = true;
    std::uint8_t receiver_lines = 0;

    // Each gives a changed copy: pager('1').with_password("SECRET").
    [[nodiscard]] Pager with_password(std::string_view plain) const;
    [[nodiscard]] Pager with_condition(Condition value) const;
    [[nodiscard]] Pager with_firmware(std::string_view text) const;
    [[nodiscard]] Pager with_revision(std::string_view text) const;
    [[nodiscard]] Pager with_character_rom(std::string_view id) const;
    [[nodiscard]] Pager with_bytes(std::size_t offset, const Bytes& bytes) const;
    // Unprogrammed, with its memory erased to 0xFF.
    [[nodiscard]] Pager blank() const;

    [[nodiscard]] bool unprogrammed() const;
    // 'N' open, 'Y' wants its password, 'U' unprogrammed, 'D' download disabled, 'B' bad.
    [[nodiscard]] char status() const;
    [[nodiscard]] std::string scrambled_password() const;
    [[nodiscard]] std::string serial_number() const;
    [[nodiscard]] std::string inventory_number() const;
};

// An open pager that holds the default image of its type and the serial number "SN00000001".
// Any character but '0', '1', '5' and '6' gives a model that the program does not know.
[[nodiscard]] Pager pager(char type);

}  // namespace tq83rd::sim
