#pragma once

#include <string_view>

namespace tq83rd {

constexpr std::string_view PROGRAM_REVISION = "R03.04.00";

// The two numbers of the revision that are stored in every image this program writes.
constexpr int PROGRAM_VERSION_MAJOR = (PROGRAM_REVISION[1] - '0') * 10 + PROGRAM_REVISION[2] - '0';
constexpr int PROGRAM_VERSION_MINOR = (PROGRAM_REVISION[4] - '0') * 10 + PROGRAM_REVISION[5] - '0';

}  // namespace tq83rd
