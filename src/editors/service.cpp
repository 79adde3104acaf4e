/*
 * Draws the Service menu and obeys it key by key until Esc or F10. Keys that stand for one
 * exchange with the pager are looked up in a table, while F3 and F5 open screens of their own and
 * are handled by name. What is left goes to the common key handler.
 */
#include "editors/service.h"

#include <algorithm>
#include <tuple>

#include "editors/hardware_tuned.h"
#include "editors/test_mode.h"
#include "link/service.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

struct OperationKey {
    KeyCode key;
    ServiceOperation operation;
};

// A new row is enough to make a key work, but its caption and its line in the menu are separate
// texts that have to be changed along with it.
constexpr OperationKey OPERATION_KEYS[] = {
    {KEY_F4, ServiceOperation::Address1Information}, {KEY_F6, ServiceOperation::QuickPage},
    {KEY_F7, ServiceOperation::DefaultQuickPage},    {KEY_F8, ServiceOperation::ReceiverAlwaysOn},
    {KEY_F9, ServiceOperation::PageCount},
};

constexpr Label CAPTIONS[] = {
    {{23, 14}, "HARDWARE"}, {{24, 15}, "TUNED"},   {{23, 24}, "DISPLAY"}, {{24, 25}, "ADDR1"},
    {{23, 33}, "TEST"},     {{24, 33}, "MODE"},    {{23, 40}, "Q PAGE"},  {{24, 39}, "CUSTOMER"},
    {{23, 49}, "Q PAGE"},   {{24, 49}, "DEFAULT"}, {{23, 59}, "RCVR"},    {{24, 60}, "ON"},
    {{23, 66}, "CHIRP"},    {{24, 66}, "MODE"},    {{24, 73}, "TO MAIN"},
};

void draw_service_menu(Ui& ui) {
    draw_screen_frame(ui, "Main:Service;");
    ui.put_labels(CAPTIONS, Style::Heading);
    ui.put(PROMPT_AT, "Select key F1 - F10", Style::Help);
    ui.put_lines({8, 10}, {
                              "F1   - HELP",
                              "F2",
                              "F3   - ADJUST HARDWARE TUNED VALUES",
                              "F4   - DISPLAY ADDRESS1 INFO",
                              "F5   - TEST MODE",
                              "F6   - QUICK PAGE - Customer",
                              "F7   - QUICK PAGE - Default Addr1 11111",
                              "F8   - RECEIVER ALWAYS ON",
                              "F9   - SEND PAGE COUNT",
                              "F10  - EXIT to Main",
                          });
}

}  // namespace

void run_service_menu(Ui& ui, Settings& settings) {
    // Message boxes and notices give back what they cover; only the two screens need a repaint.
    draw_service_menu(ui);
    for (;;) {
        const KeyCode key = ui.read_key();
        if (key == KEY_ESC || key == KEY_F10) return;

        // Without a match the search gives the end of the table, which is how F1, F3 and F5 reach
        // the branches below.
        const auto* const entry = std::ranges::find(OPERATION_KEYS, key, &OperationKey::key);
        if (entry != std::end(OPERATION_KEYS)) {
            // The outcome can be dropped because the operation shows its own failures.
            std::ignore = run_service_operation(ui, entry->operation);
        } else if (key == KEY_F3) {
            if (confirm(ui, MessageCode::ConfirmHardwareTuning)) {
                edit_hardware_tuned_screen(ui, settings);
                draw_service_menu(ui);
            }
        } else if (key == KEY_F5) {
            // The test screen is drawn only once the pager has entered test mode, so after a
            // failure the menu is still in place.
            if (run_test_mode(ui) == MessageCode::None) draw_service_menu(ui);
        } else {
            handle_common_key(ui, key, "SERVICE.HLP");
        }
    }
}

}  // namespace tq83rd
