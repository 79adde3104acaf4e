/*
 * Draws the installer's full-screen messages and waits for the user's answer, and tells from a
 * drive's capacity which kind of source disk is in it. That kind selects the wording of the disk
 * prompt and whether the user can go on from it.
 */
#include "setup/install_screens.h"

#include "ui/frame.h"

namespace tq83rd {
namespace {

// The cluster limits are inclusive and apply to the total size, not to the free space.
struct DisketteFormat {
    std::uint64_t cluster_bytes;
    std::uint64_t fewest_clusters;
    std::uint64_t most_clusters;
};

// The diskettes that hold the whole package: 1.44 MB and 720 KB.
constexpr DisketteFormat SINGLE_DISK_FORMATS[] = {{512, 2500, 2847}, {1024, 700, 713}};

void draw_source_disk_prompt(Ui& ui, char drive, SourceDiskKind kind) {
    // The braces make a string of these two characters; parentheses would take the first as a
    // repeat count.
    const std::string name{drive, ':'};
    draw_install_frame(ui);
    if (kind == SourceDiskKind::NotReady) {
        ui.put({8, 26}, "Source drive " + name + " is not ready.");
    } else {
        ui.put({8, 17}, "Please make sure the Quarnell Product Family 83RD");
        if (kind == SourceDiskKind::Single) {
            ui.put({9, 17}, "Programming Software disk is in source drive");
        } else {
            ui.put({9, 15}, "Programming Software disk #1 is in source drive");
        }
        // Both wordings above leave room for the drive name, which is written at the same column
        // for either.
        ui.put({9, 62}, name);
    }
    ui.put({12, 23}, "Press ESC to exit the Setup program.");
    ui.put({14, 26}, "Press ENTER to continue setup.");
}

}  // namespace

// Tries each format in turn, dividing by its cluster size. A total of 730,112 bytes gives 1426
// clusters of 512, which is outside the first range, then 713 of 1024, which is inside the second:
// Single. With 362,496 bytes the results are 708 and 354, neither fits, and the disk counts as the
// first of a set.
SourceDiskKind get_source_disk_kind(Disks& disks, char drive) {
    const std::optional<DriveSpace> space = disks.drive_space(std::string{drive, ':', '\\'});
    // Without this test an unreadable drive could not be told from a disk of another size.
    if (!space) return SourceDiskKind::NotReady;
    for (const DisketteFormat& format : SINGLE_DISK_FORMATS) {
        const std::uint64_t clusters = space->total_bytes / format.cluster_bytes;
        if (clusters >= format.fewest_clusters && clusters <= format.most_clusters) {
            return SourceDiskKind::Single;
        }
    }
    return SourceDiskKind::FirstOfSet;
}

void draw_install_frame(Ui& ui) {
    draw_frame_lines(ui, SCREEN_ROWS - 1);
    ui.put_lines({1, 1}, {PROGRAM_TITLE, "Product Family 83R (VANT) Orvessa", "Setup Program"});
}

void show_install_title(Ui& ui) {
    // This screen has no frame, so it clears the whole area itself.
    ui.screen.clear_window(WHOLE_SCREEN, ui.attribute(Style::Text));
    ui.put({16, 10}, "Product Family 83R Orvessa Programming Software Setup Program");
    ui.put({22, 30}, "Press Any Key To Continue");
    ui.read_key();
}

void show_not_from_floppy(Ui& ui) {
    draw_install_frame(ui);
    ui.screen.bell();
    ui.put_labels({
        {{10, 36}, "ERROR!!"},
        {{12, 5}, "You must run SETUP from the floppy disk drive on which SETUP is located."},
        {{14, 28}, "Press any key to abort."},
    });
    ui.read_key();
}

bool show_backup_notice(Ui& ui) {
    draw_install_frame(ui);
    ui.put_labels({
        {{7, 4}, "If you would like to make a backup of your TQ83R (VANT) Orvessa"},
        {{8, 4}, "diskette at this time, please follow these steps:"},
        {{11, 10}, "1.Exit this program."},
        {{12, 10}, "2.Make backup copies of your TQ83R(VANT) Orvessa diskettes"},
        {{13, 10}, "  using DISKCOPY."},
        {{14, 10}, "3.Rerun SETUP."},
        {{19, 4}, "Press the ESCAPE key if you need to make backup copies of your diskettes."},
        {{21, 4}, "Press the ENTER key if you are ready to continue the installation."},
    });
    // Any key but Esc goes on, not just the Enter that the text names.
    return ui.read_key() != KEY_ESC;
}

bool ask_for_source_disk(Ui& ui, char drive, SourceDiskKind kind) {
    // Has to be constructed before the prompt is drawn, while the caller's screen is still there.
    const SavedArea beneath(ui.screen, WHOLE_SCREEN);
    draw_source_disk_prompt(ui, drive, kind);
    while (ui.read_key() != KEY_ESC) {
        // For a single disk or the first of a set, the first key other than Esc is taken as the
        // go-ahead.
        if (kind != SourceDiskKind::NotReady) return true;
    }
    return false;
}

}  // namespace tq83rd
