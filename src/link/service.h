#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/message_code.h"
#include "ui/ui.h"

// Single operations on whichever pager is attached. They have no bearing on the loaded
// configuration, and show their own failures.
namespace tq83rd {

enum class ServiceOperation {
    EnterTestMode,
    QuickPage,
    DefaultQuickPage,
    ReceiverAlwaysOn,
    Address1Information,
    PageCount,
};

// Also shows the pager's answer, except for EnterTestMode.
[[nodiscard]] MessageCode run_service_operation(Ui& ui, ServiceOperation operation);

// What a test command is answered with. The RAM test also puts up a "Please wait..." box.
enum class TestReplyMode { Acknowledgement, RamTest, KeyTest, CgromId };

// Byte 0 is the acknowledgement '.'; bytes that the reply does not have are 0.
using TestReply = std::array<std::uint8_t, 3>;

// Sends one command to a pager in test mode. Gives nothing when it failed and was not retried.
[[nodiscard]] std::optional<TestReply> send_test_command(Ui& ui, std::uint8_t command,
                                                         TestReplyMode mode);

}  // namespace tq83rd
