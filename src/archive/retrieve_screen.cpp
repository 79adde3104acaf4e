#include <algorithm>

#include "archive/archive.h"
#include "archive/archive_directory.h"
#include "archive/archive_screen.h"
#include "codeplug/byte_map.h"
#include "codeplug/decoder.h"
#include "codeplug/default_image.h"
#include "codeplug/topic_budget.h"
#include "common/text.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view HELP_TOPIC = "HCRETRIV.HLP";

constexpr Position LIST_AT{13, 5};
constexpr int LIST_ROWS = 7;
constexpr int LIST_COLUMNS = 5;
constexpr int LIST_COLUMN_WIDTH = 15;
constexpr Rect DEFAULT_CAPTION_AREA{23, 58, 24, 64};

using Names = std::vector<std::string>;

enum class LoadResult { Loaded, Refused, Left };

// Stored and default configurations come from no pager, so nothing is known of the next one.
void forget_pager(Settings& settings) {
    settings.firmware = assumed_firmware(settings.pager_type);
    settings.pager_unprogrammed = false;
    for (AddressRecord& address : settings.address_table) address.changed = true;
}

void create_default_configuration(Settings& settings) {
    settings.pager_type = PagerType::Type6;
    reset_codeplug_to_defaults(settings);
    forget_pager(settings);
}

void take_over(Ui& ui, const ArchivedImage& archived, Settings& settings) {
    settings.pager_type = archived.pager_type;
    settings.cgrom_kind = archived.cgrom_kind.value_or(settings.cgrom_kind);
    settings.codeplug_image = archived.image;
    forget_pager(settings);
    if (!is_ideographic(settings.cgrom_kind)) {
        settings.features.canned_start_address = "0000";
        settings.features.canned_end_address = "0000";
    }
    if (decode_codeplug(settings) == DecodeResult::TopicsDeleted) {
        show_message(ui, MessageCode::AllTopicsDeleted);
    }
    // Room is kept for the controller patch, but topics that already use it stay.
    if (!is_international(settings.pager_type) && !settings.more_features.auto_message_preview &&
        byte_map::FAMILY_CODE.in(archived.image).back() == '0') {
        settings.topic_pool.capacity = TOPIC_POOL_SIZE_PATCHED;
    }
    if (settings.pager_type == PagerType::Type6) show_message(ui, check_topic_memory(settings));
}

std::optional<std::string> read_or_complain(Ui& ui, const ArchiveDirectory& directory,
                                            std::string_view name) {
    auto text = directory.read(name);
    if (!text) show_message(ui, MessageCode::FileOpenError);
    return text;
}

LoadResult load_archive_file(Ui& ui, const ArchiveDirectory& directory, std::string_view name,
                             Settings& settings) {
    const auto text = read_or_complain(ui, directory, name);
    if (!text) return LoadResult::Refused;

    const auto parsed = parse_archive(*text);
    if (const auto* archived = std::get_if<ArchivedImage>(&parsed)) {
        take_over(ui, *archived, settings);
        return LoadResult::Loaded;
    }
    if (std::get<ArchiveFault>(parsed) == ArchiveFault::WrongSize) {
        show_message(ui, MessageCode::CodeplugSizeMismatch);
    }
    return show_message(ui, MessageCode::InvalidArchiveFile) == KEY_F10 ? LoadResult::Left
                                                                        : LoadResult::Refused;
}

void view_archive_comment(Ui& ui, const ArchiveDirectory& directory, std::string_view name) {
    const auto text = read_or_complain(ui, directory, name);
    if (!text) return;

    constexpr Rect AREA{ARCHIVE_COMMENT_TOP, 1, ARCHIVE_COMMENT_BOTTOM, 78};
    constexpr std::size_t SHOWN_LENGTH = 77;
    const Style style = ui.monochrome() ? Style::Edit : Style::PopupText;
    const SavedArea beneath(ui.screen, AREA);
    ui.screen.clear_window(AREA, ui.attribute(style));
    int row = AREA.top;
    for (const std::string& line : parse_archive_comment(*text)) {
        ui.put({row++, AREA.left}, line.substr(0, SHOWN_LENGTH), style);
    }

    ui.put(PROMPT_AT, "Press F10 to exit.", Style::Help);
    for (KeyCode key = ui.read_key(); key != KEY_ESC && key != KEY_F10; key = ui.read_key()) {
        handle_common_key(ui, key, HELP_TOPIC);
    }
    clear_archive_prompt(ui);
}

void show_names(Ui& ui, const Names& names, int first_row, std::optional<int> highlighted) {
    for (int place = 0; place < LIST_ROWS * LIST_COLUMNS; ++place) {
        const int index = first_row * LIST_COLUMNS + place;
        const Position at{LIST_AT.row + place / LIST_COLUMNS,
                          LIST_AT.column + place % LIST_COLUMNS * LIST_COLUMN_WIDTH};
        ui.put(at, std::string(ARCHIVE_NAME_LENGTH, ' '));
        if (index < std::ssize(names)) {
            ui.put(at, names[index], index == highlighted ? Style::Edit : Style::Text);
        }
    }
}

// Where the key leads, perhaps outside the list; nothing for a key that does not move.
std::optional<int> move_in_list(int index, KeyCode key, int count) {
    if (key == KEY_UP) return index - LIST_COLUMNS;
    if (key == KEY_DOWN) return index + LIST_COLUMNS;
    if (key == KEY_LEFT) return index - 1;
    if (key == KEY_RIGHT) return index + 1;
    if (key == KEY_HOME) return 0;
    if (key == KEY_END) return count - 1;
    return std::nullopt;
}

std::optional<std::string> pick_archive_name(Ui& ui, const ArchiveDirectory& directory,
                                             const Names& names) {
    ui.screen.clear_window(DEFAULT_CAPTION_AREA, ui.attribute(Style::Heading));
    const int count = static_cast<int>(names.size());
    for (int index = 0, first_row = 0;;) {
        const int row = index / LIST_COLUMNS;
        first_row = std::clamp(first_row, row - (LIST_ROWS - 1), row);
        show_names(ui, names, first_row, index);
        ui.put(ARCHIVE_NAME_AT, pad_with_spaces(names[index], ARCHIVE_NAME_LENGTH));

        const KeyCode key = ui.read_key();
        const bool picked = key == KEY_ENTER || key == KEY_SHIFT_TAB;
        if (picked || key == KEY_ESC || key == KEY_F10) {
            show_names(ui, names, first_row, std::nullopt);
            return picked ? std::optional(names[index]) : std::nullopt;
        }
        if (const auto target = move_in_list(index, key, count)) {
            if (*target >= 0 && *target < count) index = *target;
        } else if (key == KEY_F3) {
            view_archive_comment(ui, directory, names[index]);
        } else {
            handle_common_key(ui, key, HELP_TOPIC);
        }
    }
}

// Ends with Enter (load `name`), F8 (create the default), Esc or F10.
KeyCode run_retrieve_screen(Ui& ui, const ArchiveDirectory& directory, const Names& names,
                            std::string& name) {
    show_names(ui, names, 0, std::nullopt);
    for (;;) {
        ui.put_lines({DEFAULT_CAPTION_AREA.top, DEFAULT_CAPTION_AREA.left}, {"CREATE", "DEFAULT"},
                     Style::Heading);
        const KeyCode key = edit_archive_name(ui, name);
        name = trim_leading_spaces(name);
        if (key == KEY_ENTER || key == KEY_F8 || key == KEY_ESC || key == KEY_F10) return key;
        if (key == KEY_TAB) {
            name = pick_archive_name(ui, directory, names).value_or(name);
        } else if (key == KEY_F3) {
            view_archive_comment(ui, directory, name);
        } else {
            handle_common_key(ui, key, HELP_TOPIC);
        }
    }
}

bool offer_default_configuration(Ui& ui, Settings& settings) {
    if (!confirm(ui, MessageCode::ConfirmDefaultCodeplug)) {
        show_message(ui, MessageCode::NoFileFound);
        return false;
    }
    create_default_configuration(settings);
    return true;
}

}  // namespace

bool retrieve_configuration(Ui& ui, std::string_view archive_path, Settings& settings) {
    const ArchiveDirectory directory(ui.machine.disks, archive_path);
    const Names names = directory.list_archive_files();
    if (names.empty()) return offer_default_configuration(ui, settings);

    const SavedArea beneath(ui.screen, WHOLE_SCREEN);
    LoadResult result = LoadResult::Refused;
    while (result == LoadResult::Refused) {
        draw_archive_file_screen(ui, "Main:RetrieveCP", {{{23, 17}, "VIEW"}, {{24, 16}, "COMMENT"}},
                                 archive_path);
        std::string name;
        const KeyCode key = run_retrieve_screen(ui, directory, names, name);
        if (key == KEY_F8) {
            create_default_configuration(settings);
            return true;
        }
        if (key != KEY_ENTER || name.empty()) return false;
        result = load_archive_file(ui, directory, name, settings);
    }
    return result == LoadResult::Loaded;
}

}  // namespace tq83rd
