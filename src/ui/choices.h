#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tq83rd {

// The texts a choice field offers. A setting holds the index of its entry.
using ChoiceList = std::span<const std::string_view>;

// Blanks for an index outside the list, which a pager or a file may hold.
[[nodiscard]] inline std::string choice_text(ChoiceList list, int index) {
    if (index >= 0 && index < std::ssize(list)) return std::string(list[index]);
    return std::string(list.front().size(), ' ');
}

constexpr std::string_view YES_NO_CHOICES[] = {"No ", "Yes"};
constexpr std::string_view COM_PORT_CHOICES[] = {"COM1:", "COM2:", "COM3:", "COM4:"};
constexpr std::string_view MAILDROP_CHOICES[] = {"DISABLED", "REGULAR ", "SUPER   "};
constexpr std::string_view MESSAGE_TYPE_CHOICES[] = {"PERSONAL", "MAILDROP", "BOTH    ",
                                                     "DISABLED"};
constexpr std::string_view ADDRESS_TYPE_CHOICES[] = {"Individual", "Group     "};
constexpr std::string_view ALPHA_FORMAT_CHOICES[] = {"ASCII", "IDEO ", "THAI "};
constexpr std::string_view LINE_WIDTH_ASCII_CHOICES[] = {"20 chars", "26 chars"};
constexpr std::string_view LINE_WIDTH_IDEO_CHOICES[] = {"7 chars ", "10 chars"};
constexpr std::string_view LINE_WIDTH_THAI_CHOICES[] = {"14 chars ", "20 chars "};
constexpr std::string_view ALERT_FREQUENCY_CHOICES[] = {"3.84 KHz", "3.2 KHz ", "3.0 KHz ",
                                                        "2.5 KHz ", "1.37 KHz", "1.24 KHz"};
constexpr std::string_view ALERT_DURATION_CHOICES[] = {"2 sec ", "12 sec"};
constexpr std::string_view REMINDER_CHOICES[] = {"None     ", "2 min    ", "3 min    ",
                                                 "4 min    ", "5 min    ", "10 min   ",
                                                 "15 min   ", "30 min   "};
constexpr std::string_view LOCKOUT_PERIOD_CHOICES[] = {"None  ", "8 sec ", "16 sec", "32 sec",
                                                       "64 sec", "96 sec", "2 min ", "3 min ",
                                                       "4 min ", "5 min "};
constexpr std::string_view READ_TIMEOUT_CHOICES[] = {"16 sec", "32 sec", "64 sec", "5 min "};
constexpr std::string_view FAST_SCROLL_CHOICES[] = {"1/2 sec", "1 sec  ", "2 sec  ",
                                                    "3 sec  ", "4 sec  ", "6 sec  ",
                                                    "8 sec  ", "10 sec ", "30 sec "};
constexpr std::string_view TONE_PULSE_CHOICES[] = {"1/16 sec", "1/8 sec "};
constexpr std::string_view REPEAT_PERIOD_CHOICES[] = {"1 sec ", "2 sec "};
constexpr std::string_view FUNCTION_MENU_CHOICES[] = {"Prompts", "Icons  ", "Both   "};
constexpr std::string_view IDEO_CANNED_CHOICES[] = {"None    ", "2 digits", "Extended"};
constexpr std::string_view ERROR_THRESHOLD_CHOICES[] = {"1 bit", "2 bit"};
constexpr std::string_view PLEASING_ALERT_CHOICES[] = {"Default", "Custom "};
constexpr std::string_view TONE_CHOICES[] = {"OFF    ", "345 Hz ", "480 Hz ", "686 Hz ", "800 Hz ",
                                             "900 Hz ", "960 Hz ", "1125 Hz", "1200 Hz", "1300 Hz",
                                             "1371 Hz", "1551 Hz", "1600 Hz", "1920 Hz", "2400 Hz",
                                             "2500 Hz", "2743 Hz", "2800 Hz", "2900 Hz", "2997 Hz",
                                             "3095 Hz", "3200 Hz", "3840 Hz", "4800 Hz", "6400 Hz"};
constexpr std::string_view VOLUME_CHOICES[] = {" 0 ", " 1 ", " 2 ", " 3 ",
                                               " 4 ", " 5 ", " 6 ", " 7 "};
constexpr std::string_view BATTERY_LEVEL_CHOICES[] = {
    "0.90v", "0.95v", "1.00v", "1.05v", "1.09v", "1.14v", "1.19v", "1.24v",
    "1.29v", "1.34v", "1.39v", "1.43v", "1.48v", "1.53v", "1.58v", "1.63v"};
constexpr std::string_view CLOCK_ADJUST_CHOICES[] = {"0 ", "+1", "+2", "+3", "+4", "+5",
                                                     "+6", "+7", "+8", "-1", "-2", "-3",
                                                     "-4", "-5", "-6", "-7", "-8"};
constexpr std::string_view PERSONAL_MEMORY_CHOICES[] = {"   6K", "  10K", "  20K", "  30K", "  40K",
                                                        "  50K", "  60K", "  70K", "  80K", "  90K",
                                                        " 100K", " 110K", " 116K"};
constexpr std::string_view MAILDROP_MEMORY_CHOICES[] = {" 116K", " 112K", " 102K", "  92K", "  82K",
                                                        "  72K", "  62K", "  52K", "  42K", "  32K",
                                                        "  22K", "  12K", "   6K"};
constexpr std::string_view MAILDROP_MEMORY_CHOICES_L[] = {
    " 477K", " 473K", " 463K", " 453K", " 443K", " 433K", " 423K",
    " 413K", " 403K", " 393K", " 383K", " 373K", " 367K"};
constexpr std::string_view LANGUAGE_CHOICES_1[] = {
    "US ENGLISH", "DANISH/NOR", "FRENCH    ", "GERMAN    ", "ICELANDIC ",
    "ITALIAN   ", "LATIN_4   ", "LATIN/CYRI", "POLISH    ", "PORTUGUESE",
    "RUSSIAN   ", "SPANISH   ", "SWEDISH   ", "SWISS     ", "UK ENGLISH"};
constexpr std::string_view LANGUAGE_CHOICES_6[] = {
    "US ENGLISH", "ARABIC/FAR", "DANISH/NOR", "FRENCH    ", "GERMAN    ",
    "ICELANDIC ", "ITALIAN   ", "LATIN_2   ", "LATIN_3   ", "LATIN_4   ",
    "LATIN/CYRI", "LATIN/HEBR", "POLISH    ", "PORTUGUESE", "RUSSIAN   ",
    "SPANISH   ", "SWEDISH   ", "SWISS     ", "UK ENGLISH"};

}  // namespace tq83rd
