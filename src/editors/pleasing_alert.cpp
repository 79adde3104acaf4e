#include "editors/pleasing_alert.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/text.h"
#include "editors/form.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/help.h"

namespace tq83rd {
namespace {

constexpr int TONE_MASK = 0x1F;
constexpr int VOLUME_SHIFT = 5;
constexpr std::chrono::milliseconds NOTE_LENGTH{50};

constexpr Rect BOX{6, 10, 19, 67};
constexpr Rect KEY_BAR{20, 10, 21, 67};

constexpr Label HEADINGS[] = {
    {{7, 26}, "Programmable Pleasing Alert"},
    {{9, 12}, "NOTE  FREQUENCY   VOLUME "},
    {{9, 39}, "NOTE  FREQUENCY   VOLUME "},
};

constexpr Label KEY_CAPTIONS[] = {
    {{20, 15}, "ALT-A"}, {{21, 15}, "Play"},    {{20, 24}, "\x18"}, {{20, 29}, "\x19"},
    {{20, 35}, "ESC"},   {{21, 34}, "Abort"},   {{20, 43}, "F1"},   {{21, 42}, "Help"},
    {{20, 51}, "F6"},    {{21, 49}, "Default"}, {{20, 59}, "F10"},  {{21, 59}, "Done"},
};

struct NoteCells {
    Position number;
    Position tone;
    Position volume;
};

NoteCells note_cells(int note) {
    constexpr int PER_COLUMN = PLEASING_ALERT_NOTE_COUNT / 2;
    const int row = 11 + note % PER_COLUMN;
    if (note < PER_COLUMN) return {{row, 14}, {row, 19}, {row, 31}};
    return {{row, 40}, {row, 47}, {row, 60}};
}

// Without colours, reverse video sets the notes and the key bar off from the box.
Attribute contrasting(const Ui& ui, Style style) {
    return ui.attribute(ui.monochrome() ? Style::Edit : style);
}

void draw_notes_box(Ui& ui) {
    ui.screen.draw_popup_box(BOX, ui.attribute(Style::PopupText));
    ui.put_labels(HEADINGS, Style::PopupText);
    ui.put({10, 11}, std::string(55, '-'), Style::PopupText);
    for (int note = 0; note < PLEASING_ALERT_NOTE_COUNT; ++note) {
        ui.put(note_cells(note).number, std::to_string(note + 1), Style::PopupText);
    }
    const Attribute bar = contrasting(ui, Style::PopupCaption);
    ui.screen.clear_window(KEY_BAR, bar);
    for (const Label& caption : KEY_CAPTIONS) ui.screen.put_text(caption.at, caption.text, bar);
}

void show_pleasing_alert_notes(Ui& ui, const AlertNotes& notes) {
    const Attribute attribute = contrasting(ui, Style::Text);
    for (int note = 0; note < PLEASING_ALERT_NOTE_COUNT; ++note) {
        const NoteCells cells = note_cells(note);
        ui.screen.put_text(cells.tone, choice_text(TONE_CHOICES, notes[note] & TONE_MASK),
                           attribute);
        ui.screen.put_text(cells.volume, VOLUME_CHOICES[notes[note] >> VOLUME_SHIFT], attribute);
    }
}

// The PC's timer divides its clock by a whole number, so the speaker sounds the nearest pitch it
// can reach. The divisor is reckoned from 1193280 Hz rather than the timer's 1193182 Hz, and the
// pitch heard follows from the divisor.
int timer_pitch(int hertz) {
    constexpr int DIVIDEND = 1193280;
    constexpr double TIMER_CLOCK = 1193182.0;
    const int divisor = DIVIDEND / hertz;
    return static_cast<int>(std::lround(TIMER_CLOCK / divisor));
}

void sound_tone(Ui& ui, int hertz, std::chrono::milliseconds time) {
    ui.machine.speaker.play(hertz > 0 ? timer_pitch(hertz) : 0, time);
}

// "OFF" and the blanks of an unknown tone both read as 0 Hz, which is a pause.
void play_note(Ui& ui, std::uint8_t note) {
    sound_tone(ui, parse_short(choice_text(TONE_CHOICES, note & TONE_MASK)), NOTE_LENGTH);
}

// Only the tone can be changed; the volume is kept.
KeyCode edit_note(Ui& ui, Position at, std::uint8_t& note) {
    int tone = note & TONE_MASK;
    const KeyCode key = cycle_choice(ui, at, TONE_CHOICES, tone);
    note = static_cast<std::uint8_t>((note & ~TONE_MASK) | tone);
    play_note(ui, note);
    return key;
}

// Returns the note to edit next.
int handle_note_key(Ui& ui, KeyCode key, AlertNotes& notes, int current) {
    switch (key) {
        case KEY_TAB:
        case KEY_ENTER:
        case KEY_RIGHT:
        case KEY_DOWN:
            return neighbour(current, Move::Next, PLEASING_ALERT_NOTE_COUNT);
        case KEY_SHIFT_TAB:
        case KEY_UP:
        case KEY_LEFT:
            return neighbour(current, Move::Previous, PLEASING_ALERT_NOTE_COUNT);
        case KEY_F6:
            notes.fill(DEFAULT_ALERT_NOTE);
            show_pleasing_alert_notes(ui, notes);
            return 0;
        case KEY_ALT_A:
            for (const std::uint8_t note : notes) play_note(ui, note);
            break;
        case KEY_F1:
            show_help_topic(ui, "FREQUENCY.HLP");
            break;
        case KEY_ALT_V:
            show_revision(ui);
            break;
        default:
            break;
    }
    return current;
}

}  // namespace

void edit_pleasing_alert_notes(Ui& ui, AlertNotes& notes) {
    const SavedArea beneath(ui.screen, {BOX.top, BOX.left, KEY_BAR.bottom, KEY_BAR.right});
    draw_notes_box(ui);
    show_pleasing_alert_notes(ui, notes);

    AlertNotes tune = notes;
    for (int current = 0;;) {
        const KeyCode key = edit_note(ui, note_cells(current).tone, tune[current]);
        if (key == KEY_ESC) return;
        if (key == KEY_F10 || key == KEY_PGUP || key == KEY_PGDN) break;
        current = handle_note_key(ui, key, tune, current);
    }
    notes = tune;
}

}  // namespace tq83rd
