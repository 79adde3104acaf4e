#pragma once

#include "ui/ui.h"

namespace tq83rd {

// Asks the user what to do about a disk fault. The fault of another device is only reported, and
// always aborts. `other_keys` is what a key means that is none of the three answers.
CriticalErrorAction handle_critical_error(
    Ui& ui, const CriticalError& error,
    CriticalErrorAction other_keys = CriticalErrorAction::Abort);

// Sends the disks' faults to handle_critical_error for as long as it lives.
class CriticalErrorHook {
public:
    explicit CriticalErrorHook(Ui& ui, CriticalErrorAction other_keys = CriticalErrorAction::Abort);
    ~CriticalErrorHook();
    CriticalErrorHook(const CriticalErrorHook&) = delete;
    CriticalErrorHook& operator=(const CriticalErrorHook&) = delete;

private:
    Disks& disks_;
};

}  // namespace tq83rd
