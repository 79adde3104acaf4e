/*
 * Turns the fuzz input into key presses for the whole program, run from the main menu with a
 * simulated pager attached. The pager's type and ROM are picked first, because the key loop
 * consumes all the bytes that remain.
 */
#include "fuzz/fuzzing.h"
#include "shell/main_menu.h"
#include "simulator/programming_box.h"

namespace tq83rd {

// Any keys, from the main menu on, with a pager in the box.
void fuzz(FuzzedDataProvider& input) {
    constexpr KeyCode COMMAND_KEYS[] = {
        KEY_TAB,  KEY_ENTER,  KEY_SPACE, KEY_SHIFT_TAB, KEY_ESC,   KEY_BACKSPACE,
        KEY_DEL,  KEY_CTRL_D, KEY_ALT_A, KEY_ALT_B,     KEY_ALT_P, KEY_F1,
        KEY_F2,   KEY_F3,     KEY_F4,    KEY_F5,        KEY_F6,    KEY_F7,
        KEY_F8,   KEY_F9,     KEY_F10,   KEY_HOME,      KEY_END,   KEY_UP,
        KEY_DOWN, KEY_LEFT,   KEY_RIGHT, KEY_PGUP,      KEY_PGDN,  '0',
        '1',      'Y'};
    sim::ProgrammingBox box(
        sim::pager(static_cast<char>(pick_pager_type(input)))
            .with_character_rom(input.PickValueInArray({"V1", "TA", "P1", "H1"})));
    FakePc pc;
    pc.com[0].device = &box;
    pc.ui.config.archive_path = "C:\\TQ83RD";
    pc.press(KEY_F3);
    for (const std::uint8_t byte : input.ConsumeRemainingBytes<std::uint8_t>()) {
        // Bytes below 0x80 are typed as they are. The upper 128 values fall on the 32 command
        // keys, four to each: 0x85 is 133, and 133 % 32 = 5 gives Backspace.
        pc.press(byte < 0x80 ? byte : COMMAND_KEYS[byte % std::size(COMMAND_KEYS)]);
    }
    run_script(pc, [&] { run_main_menu(pc.ui); });
}

}  // namespace tq83rd
