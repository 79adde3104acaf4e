#pragma once

namespace tq83rd {

// The ASCII code of a character key, or 256 plus the scan code of a key without one.
using KeyCode = int;

constexpr KeyCode KEY_CTRL_D = 4;
constexpr KeyCode KEY_BACKSPACE = 8;
constexpr KeyCode KEY_TAB = 9;
constexpr KeyCode KEY_ENTER = 13;
constexpr KeyCode KEY_ESC = 27;
constexpr KeyCode KEY_SPACE = 32;
constexpr KeyCode KEY_CTRL_BREAK = 255;
constexpr KeyCode KEY_SHIFT_TAB = 271;
constexpr KeyCode KEY_ALT_P = 281;
constexpr KeyCode KEY_ALT_A = 286;
constexpr KeyCode KEY_ALT_V = 303;
constexpr KeyCode KEY_ALT_B = 304;
constexpr KeyCode KEY_F1 = 315;
constexpr KeyCode KEY_F2 = 316;
constexpr KeyCode KEY_F3 = 317;
constexpr KeyCode KEY_F4 = 318;
constexpr KeyCode KEY_F5 = 319;
constexpr KeyCode KEY_F6 = 320;
constexpr KeyCode KEY_F7 = 321;
constexpr KeyCode KEY_F8 = 322;
constexpr KeyCode KEY_F9 = 323;
constexpr KeyCode KEY_F10 = 324;
constexpr KeyCode KEY_HOME = 327;
constexpr KeyCode KEY_UP = 328;
constexpr KeyCode KEY_PGUP = 329;
constexpr KeyCode KEY_LEFT = 331;
constexpr KeyCode KEY_RIGHT = 333;
constexpr KeyCode KEY_END = 335;
constexpr KeyCode KEY_DOWN = 336;
constexpr KeyCode KEY_PGDN = 337;
constexpr KeyCode KEY_DEL = 339;
constexpr KeyCode KEY_ALT_F10 = 369;

constexpr KeyCode EXTENDED_KEY_BASE = 256;

[[nodiscard]] constexpr bool is_extended_key(KeyCode key) {
    return key >= EXTENDED_KEY_BASE;
}

[[nodiscard]] constexpr bool is_yes_key(KeyCode key) {
    return key == 'Y' || key == 'y';
}

}  // namespace tq83rd
