#include "ui/page_printer.h"

#include <algorithm>
#include <functional>

#include "common/text.h"
#include "ui/critical_error.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr int PRINT_FIRST_ROW = 6;
constexpr int PRINT_LAST_ROW = 20;
// The line has no flow control, so a serial printer is given time for each character.
constexpr std::chrono::milliseconds SERIAL_PRINT_PAUSE{5};
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view FORM_FEED = "\f";

struct PrinterPort {
    std::string_view name;
    bool serial;
    int index;
};

constexpr PrinterPort PRINTER_PORTS[] = {
    {"PRN1", false, 0}, {"PRN2", false, 1}, {"COM1", true, 0},
    {"COM2", true, 1},  {"COM3", true, 2},  {"COM4", true, 3},
};

// How the bytes of a page reach the printer, whichever port it is on.
struct PrinterOutput {
    std::function<bool(std::string_view)> send;
    Duration pause{};
};

PrinterPort find_printer_port(std::string_view setting) {
    for (const PrinterPort& port : PRINTER_PORTS) {
        if (setting.find(port.name) != std::string_view::npos) return port;
    }
    return PRINTER_PORTS[0];
}

// As in " 7-03-1999 14:05:09".
std::string format_print_date(const DateTime& now) {
    return (now.month < 10 ? " " : "") + format_decimal(now.month, 1) + '-' +
           format_decimal(now.day, 2) + '-' + format_decimal(now.year, 4) + ' ' +
           format_decimal(now.hour, 2) + ':' + format_decimal(now.minute, 2) + ':' +
           format_decimal(now.second, 2);
}

std::string page_head(const PageLayout& layout, const DateTime& now) {
    std::string head(layout.form_feed_before ? FORM_FEED : "");
    head.append(LINE_END).append(LINE_END);
    // The zero byte is part of the report's format.
    if (layout.date_header) head.append(format_print_date(now) + '\0').append(LINE_END);
    return head;
}

// The frame is left out, and so is whatever a printer would take for a command.
char printed_character(const Screen& screen, Position at) {
    const char character = screen.cell(at).character;
    const bool in_frame = at.column == WHOLE_SCREEN.left || at.column == WHOLE_SCREEN.right;
    return in_frame || static_cast<unsigned char>(character) < ' ' ? ' ' : character;
}

PrintResult send_page(Ui& ui, const PrinterOutput& printer, const PageLayout& layout) {
    if (!printer.send(page_head(layout, ui.machine.clock.local_time()))) return PrintResult::Failed;

    bool stopped = false;
    for (int row = PRINT_FIRST_ROW; row <= PRINT_LAST_ROW && !stopped; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS && !stopped; ++column) {
            const char character = printed_character(ui.screen, {row, column});
            if (!printer.send({&character, 1})) return PrintResult::Failed;
            if (printer.pause > Duration::zero()) ui.machine.clock.sleep(printer.pause);
            stopped = ui.poll_key() == KEY_ESC;
        }
        if (!printer.send(LINE_END)) return PrintResult::Failed;
    }

    if (!printer.send(std::string(LINE_END).append(layout.form_feed_after ? FORM_FEED : ""))) {
        return PrintResult::Failed;
    }
    return stopped ? PrintResult::Stopped : PrintResult::Printed;
}

PrintResult print_page(Ui& ui, const PrinterOutput& printer, const PageLayout& layout) {
    const PrintResult result = send_page(ui, printer, layout);
    if (result == PrintResult::Failed) {
        handle_critical_error(ui, {.code = CriticalError::WRITE_FAULT});
    }
    return result;
}

void show_printer_not_ready(Ui& ui) {
    const Popup box(ui.screen, {11, 23, 14, 57}, ui.attribute(Style::PopupWarning));
    ui.screen.bell();
    ui.put_labels({{{12, 30}, "Printer is not ready."}, {{13, 28}, "Press any key to continue."}},
                  Style::PopupWarning);
    ui.read_key();
}

PrintResult print_serial(Ui& ui, int index, const PageLayout& layout) {
    const OpenedPort opened = ui.machine.serial.open(index, line_settings(ui.config.download_port));
    if (!opened.port) {
        show_message(ui, map_serial_error(opened.error));
        return PrintResult::Failed;
    }
    const auto send = [&](std::string_view bytes) {
        return std::ranges::all_of(
            bytes, [&](char byte) { return opened.port->write(static_cast<std::uint8_t>(byte)); });
    };
    return print_page(ui, {send, SERIAL_PRINT_PAUSE}, layout);
}

}  // namespace

PrintResult PrintJob::print_screen(const PageLayout& layout) {
    const PrinterPort port = find_printer_port(ui_.config.printer_port);
    if (port.serial) return print_serial(ui_, port.index, layout);

    if (!parallel_) parallel_ = ui_.machine.printers.open(port.index);
    if (!parallel_) {
        show_printer_not_ready(ui_);
        return PrintResult::Stopped;
    }
    const auto send = [&](std::string_view bytes) { return parallel_->write(bytes); };
    return print_page(ui_, {send}, layout);
}

}  // namespace tq83rd
