#pragma once

#include "ui/ui.h"

namespace tq83rd {

// The installer has no configuration file to take its colours from.
constexpr ColorScheme INSTALL_COLORS{
    .text = 7, .highlight = 4, .warning = 4, .outline = 14, .background = 1, .popup_background = 3};

enum class SourceDiskKind { NotReady, FirstOfSet, Single };

[[nodiscard]] SourceDiskKind get_source_disk_kind(Disks& disks, char drive);

void draw_install_frame(Ui& ui);

// Each of these waits for a key. Those with a result give false when the user leaves with Esc.
void show_install_title(Ui& ui);
void show_not_from_floppy(Ui& ui);
[[nodiscard]] bool show_backup_notice(Ui& ui);
[[nodiscard]] bool ask_for_source_disk(Ui& ui, char drive, SourceDiskKind kind);

}  // namespace tq83rd
