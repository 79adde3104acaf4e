#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.h"

// What a transfer may have to ask. Both restore the screen, and give nothing when cancelled.
namespace tq83rd {

[[nodiscard]] std::optional<std::string> prompt_for_pager_password(Ui& ui,
                                                                   std::string_view inventory);
[[nodiscard]] std::optional<std::string> prompt_for_serial_number(Ui& ui);

}  // namespace tq83rd
