#pragma once

#include <functional>
#include <string>

#include "ui/ui.h"

namespace tq83rd {

enum class PasswordKind { Download, IndividualOta, GroupOta, Software };

// Asks for a new password twice. When both entries agree, `store` gets it padded to full length,
// and returns whether it was stored; if so, the user is reminded to record it.
void change_password_dialog(Ui& ui, PasswordKind kind,
                            const std::function<bool(const std::string&)>& store);

}  // namespace tq83rd
