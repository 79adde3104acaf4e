#include "ui/critical_error.h"

#include <string>

namespace tq83rd {
namespace {

constexpr std::string_view DISK_ERRORS[] = {
    "Write Protected Disk", "Unknown Unit",     "Drive Not Ready",
    "Invalid Command",      "Data Error (CRC)", "Bad Request",
    "Head Seek Error",      "Non MS-DOS Disk",  "Sector Not Found",
    "Printer Out Of Paper", "Write Fault",      "Read Fault",
    "General Failure",      "Reserved",         "Reserved",
    "Invalid Disk Change",
};
constexpr int GENERAL_FAILURE = 12;

}  // namespace

CriticalErrorAction handle_critical_error(Ui& ui, const CriticalError& error,
                                          CriticalErrorAction other_keys) {
    const Popup box(ui.screen, {10, 20, 15, 60}, ui.attribute(Style::PopupWarning));
    if (!error.drive) {
        ui.put_labels({{{12, 30}, "External Device Error"}, {{14, 30}, "Press any key to exit"}},
                      Style::PopupWarning);
        ui.read_key();
        return CriticalErrorAction::Abort;
    }

    const bool known = error.code >= 0 && error.code < std::ssize(DISK_ERRORS);
    const std::string reason(DISK_ERRORS[known ? error.code : GENERAL_FAILURE]);
    ui.put({12, 22}, "ERROR: " + reason + " on drive " + *error.drive + ':', Style::PopupWarning);
    ui.put({14, 29}, "A)bort, R)etry, I)gnore ", Style::PopupWarning);
    const KeyCode key = ui.read_key();
    if (key == 'R' || key == 'r') return CriticalErrorAction::Retry;
    if (key == 'I' || key == 'i') return CriticalErrorAction::Ignore;
    return key == 'A' || key == 'a' ? CriticalErrorAction::Abort : other_keys;
}

CriticalErrorHook::CriticalErrorHook(Ui& ui, CriticalErrorAction other_keys)
    : disks_(ui.machine.disks) {
    disks_.set_critical_error_handler([&ui, other_keys](const CriticalError& error) {
        return handle_critical_error(ui, error, other_keys);
    });
}

CriticalErrorHook::~CriticalErrorHook() {
    disks_.set_critical_error_handler(nullptr);
}

}  // namespace tq83rd
