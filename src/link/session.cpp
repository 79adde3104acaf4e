/*
 * Conducts whole exchanges with a pager: wake-up, type check, command packet, password and data.
 * The public operations hand their exchange to run_pager_session, which connects, runs it and
 * after a failure lets recover decide whether to start over. The inventory number, the password
 * and the control write are remembered between tries, so a repeated read skips what is done; a
 * pager of another type clears them. Type '6' also has sessions, and session_open_ tells both
 * connect and the packet builder whether one is open.
 */
#include "link/session.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <tuple>
#include <utility>

#include "codeplug/image.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "link/prompts.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr Hundredths CONTROL_LIMIT{200};
constexpr Hundredths DATA_LIMIT{5000};
constexpr Hundredths IMAGE_READ_LIMIT{9000};

constexpr Hundredths PHASE_PAUSE{20};
constexpr Hundredths PASSWORD_PAUSE{100};

constexpr std::uint8_t STATUS_BAD_DATA = 'B';
constexpr std::uint8_t STATUS_DOWNLOAD_DISABLED = 'D';
constexpr std::uint8_t STATUS_UNPROGRAMMED = 'U';
constexpr std::uint8_t STATUS_PROTECTED = 'Y';

constexpr std::uint8_t PASSWORD_ACCEPTED = 0xBB;
// An answer from 0 to 7 is the number of tries left. A higher one, other than PASSWORD_ACCEPTED,
// is no valid answer and counts as out of sync.
constexpr std::uint8_t MOST_PASSWORD_TRIES = 7;
constexpr std::uint8_t REFUSED = 0x15;

constexpr PagerType KNOWN_TYPES[] = {PagerType::Type0, PagerType::Type1, PagerType::Type5,
                                     PagerType::Type6};

constexpr std::pair<std::string_view, Firmware> FIRMWARE_VERSIONS[] = {
    {" R0101", Firmware::R0101}, {" R0200", Firmware::R0200}, {" R0300", Firmware::R0300},
    {" R0401", Firmware::R0401}, {" R0402", Firmware::R0402},
};

// The first row whose text begins the identifier counts.
constexpr std::pair<std::string_view, CgromKind> CGROM_IDENTIFIERS[] = {
    {"T1", CgromKind::Thai},      {"T2", CgromKind::Thai}, {"T", CgromKind::Traditional},
    {"P", CgromKind::Simplified}, {"H", CgromKind::Thai},  {"E", CgromKind::European},
};

// "T1" and "T2" must stay above "T" in the table, or it would claim them: "T2" is Thai, but "T3"
// falls through to Traditional. An identifier that matches no row is Standard.
CgromKind parse_cgrom_identifier(std::string_view identifier) {
    for (const auto& [prefix, kind] : CGROM_IDENTIFIERS) {
        if (identifier.starts_with(prefix)) {
            return kind;
        }
    }
    return CgromKind::Standard;
}

// Bytes 9-14 of the version record name the firmware, as in " R0101".
std::string parse_version_record(std::string_view record) {
    // substr throws if the record is shorter than 9 characters; read_image asks for 15 and calls
    // this only while the wire is ok. The leading blank stays, as the version table and
    // clock_operation count on it.
    return std::string(record.substr(9, 6));
}

// read_revision and query_information cut into the text before they ask ok(), so they count on its
// full length even after a failure.
std::string receive_text(Wire& wire, std::size_t count) {
    const Bytes bytes = wire.receive_block(count);
    return {bytes.begin(), bytes.end()};
}

// Firmware R01.x0 keeps neither weekday nor seconds.
Operation clock_operation(std::string_view firmware_version) {
    // Index 0 is the blank: " R0110" has '1' at 3 and '0' at 5 and is early, while " R0101" and "
    // R0200" are not. The size test guards the indexing, and an empty version gets the full
    // SetClock.
    const bool early =
        firmware_version.size() > 5 && firmware_version[3] == '1' && firmware_version[5] == '0';
    return early ? Operation::SetClockWithoutSeconds : Operation::SetClock;
}

// The order of the values is the order on the wire. The table's length cuts the list: 7 keeps
// everything, 6 drops the seconds at the end. The year is sent as two digits, 2024 as 24.
Bytes clock_bytes(const DateTime& now, Operation operation) {
    Bytes bytes;
    for (const int value :
         {now.hour, now.minute, now.day, now.month, now.year % 100, now.weekday, now.second}) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    bytes.resize(operation_record(operation).length);
    return bytes;
}

// The unprogrammed and protected statuses are passed on without a failure, because reading and
// writing deal with them differently.
std::uint8_t receive_status(Wire& wire) {
    const std::uint8_t status = wire.receive_byte();
    if (status == STATUS_BAD_DATA) {
        wire.fail(MessageCode::BadPagerData);
    } else if (status == STATUS_DOWNLOAD_DISABLED) {
        wire.fail(MessageCode::DownloadDisabled);
    }
    return status;
}

// The block, its sum unless it is a single byte, and the pager's two verdicts.
void send_data(Wire& wire, Operation operation, std::span<const std::uint8_t> data,
               Hundredths limit) {
    const Judged judged = operation_record(operation).judged;
    wire.send_block(data, limit);
    if (data.size() > 1) {
        // The cast keeps the low byte of the sum: 200 and 100 add up to 300 and are sent as 44.
        wire.send_byte(static_cast<std::uint8_t>(std::accumulate(data.begin(), data.end(), 0)));
    }
    // Both replies are read even where they are not judged, since one left unread would be taken
    // for the answer to the next packet.
    if (wire.receive_byte() == REFUSED && judged != Judged::Neither) {
        wire.fail(MessageCode::BadChecksum);
    }
    if (wire.receive_byte(DATA_LIMIT) == REFUSED && judged == Judged::Both) {
        wire.fail(MessageCode::CodeplugCorrupted);
    }
}

}  // namespace

// A version that was read but is not in the table gives Other. Only when none has been read does
// the pager type decide.
Firmware AttachedPager::firmware() const {
    for (const auto& [version, firmware] : FIRMWARE_VERSIONS) {
        if (firmware_version == version) {
            return firmware;
        }
    }
    return firmware_version.empty() ? assumed_firmware(type) : Firmware::Other;
}

// Needed before the operations marked Configured: the revision fix-up, both clock settings and the
// key mask.
void PagerLink::set_configured_password(std::string_view password) {
    configured_password_ = password;
}

MessageCode PagerLink::query_type() {
    // The type comes from the wake-up in connect, so there is nothing left for the reply handler
    // to read.
    return run_service(Operation::QueryType, [](Wire&) {});
}

// Up to three exchanges: the information query, the control write (not for type '6') and the read.
// A retry goes on with the one that failed.
MessageCode PagerLink::read_codeplug(Operation read) {
    // Makes connect open a session if the pager proves to be type '6'. The control write is due
    // again for each read, but not for a retry within it.
    session_wanted_ = true;
    control_written_ = false;
    return run_pager_session([&](Wire& wire) {
        // Each round does the first step that is still missing. A type '0' pager goes through the
        // query, the control write and the read; type '6' goes from the query to the read. A step
        // that returns false on a sound wire is simply done again.
        while (wire.ok()) {
            if (!inventory_number_) {
                query_information(wire);
            } else if (pager_.type != PagerType::Type6 && !control_written_) {
                control_written_ = write_control(wire);
            } else if (read_image(wire, read)) {
                return;
            }
            // Outside a session each exchange needs its own wake-up; with a session open this does
            // nothing.
            connect(wire);
        }
    });
}

MessageCode PagerLink::read_revision() {
    return run_pager_session([&](Wire& wire) {
        send_packet(wire, Operation::ReadRevision);
        // The first of the seven characters is dropped, so six are kept.
        pager_.controller_revision = receive_text(wire, 7).substr(1);
    });
}

MessageCode PagerLink::write(Operation operation, std::span<const std::uint8_t> data,
                             std::size_t offset) {
    // The status must be answered before the data may follow. A retry runs all three steps again,
    // because a newly woken pager expects a packet first.
    return run_pager_session([&](Wire& wire) {
        send_packet(wire, operation, offset);
        authorise_write(wire, operation);
        send_data(wire, operation, data,
                  operation == Operation::WriteKeyWord ? SHORT_LIMIT : DATA_LIMIT);
    });
}

MessageCode PagerLink::set_clock() {
    // The version is filled in by read_image, so a read should come first; otherwise the full form
    // with seconds is chosen.
    const Operation operation = clock_operation(pager_.firmware_version);
    return run_pager_session([&](Wire& wire) {
        send_packet(wire, operation);
        authorise_write(wire, operation);
        // Read last, as waking the pager may have taken half a minute.
        const DateTime now = ui_.machine.clock.local_time();
        send_data(wire, operation, clock_bytes(now, operation), SHORT_LIMIT);
    });
}

MessageCode PagerLink::open_or_close_session(Operation operation) {
    return run_pager_session([&](Wire& wire) { switch_session(wire, operation); });
}

MessageCode PagerLink::run_service(Operation operation,
                                   const std::function<void(Wire&)>& take_reply) {
    return run_pager_session([&](Wire& wire) {
        send_packet(wire, operation);
        wire.pause(SERVICE_PAUSE);
        take_reply(wire);
    });
}

// The first try and the retries take the same path, so an exchange must be fit to run again from
// its start. Afterwards session_wanted_ is dropped, so that a later call opens a session only if
// it asks for one.
MessageCode PagerLink::run_pager_session(const std::function<void(Wire&)>& exchange) {
    Wire wire(ui_);
    do {
        connect(wire);
        exchange(wire);
    } while (!wire.ok() && recover(wire));
    session_wanted_ = false;
    return wire.failure();
}

// Shows the failure. True when the user wants to start over from the wake-up.
bool PagerLink::recover(Wire& wire) {
    // The pager will have given up its session by the time the user has answered.
    if (std::exchange(session_open_, false)) {
        session_wanted_ = true;
    }
    if (wire.failure() != MessageCode::WrongPassword) {
        return wire.offer_retry();
    }
    // A cancelled password prompt fails with the same code but sets no count; without one no
    // message appears.
    if (password_tries_left_) {
        show_wrong_password(ui_, *password_tries_left_);
    }
    return false;
}

// Makes the pager ready for a packet. One with an open session already is.
void PagerLink::connect(Wire& wire) {
    if (!session_open_) {
        // Bytes left over from an earlier exchange would otherwise be taken for the pager's type.
        wire.discard_pending();
        accept_pager_type(wire, wire.wake_pager());
        open_wanted_session(wire);
    }
}

// A required type is checked first, so a known but different pager is reported as a mismatch.
// After either failure pager_ keeps its old contents.
void PagerLink::accept_pager_type(Wire& wire, std::uint8_t reply) {
    const auto type = static_cast<PagerType>(reply);
    if (required_type_ && type != *required_type_) {
        wire.fail(MessageCode::PagerTypeMismatch);
    } else if (std::ranges::count(KNOWN_TYPES, type) == 0) {
        wire.fail(MessageCode::UnknownPagerType);
    }
    if (wire.ok() && type != pager_.type) {
        // Nothing that an earlier pager said holds for this one.
        pager_ = {.type = type};
        inventory_number_.reset();
        entered_password_.reset();
        control_written_ = false;
    }
}

void PagerLink::open_wanted_session(Wire& wire) {
    if (session_wanted_ && pager_.type == PagerType::Type6) {
        switch_session(wire, Operation::OpenSession);
        wire.pause(PHASE_PAUSE);
    }
}

void PagerLink::send_packet(Wire& wire, Operation operation, std::size_t offset, Hundredths pause) {
    // The packet's mode depends on session_open_, so the flag must be right before anything is
    // sent.
    wire.send_block(build_command_packet(operation, pager_.type, session_open_, offset));
    wire.pause(pause);
}

// Opens or closes the session of a type '6' pager.
void PagerLink::switch_session(Wire& wire, Operation operation) {
    send_packet(wire, operation);
    // The flag changes only after the packet is out, as the packet is built from the old state,
    // but before the answer is judged. An opening that is refused thus still counts as open in
    // recover, which then asks for a new session.
    if (wire.ok()) {
        session_open_ = operation == Operation::OpenSession;
    }
    if (wire.receive_byte(DATA_LIMIT) == REFUSED) {
        wire.fail(MessageCode::CodeplugCorrupted);
    }
}

// Closes a session in which the work cannot go on. What the pager answers makes no difference.
void PagerLink::abandon_session(Wire& wire, Hundredths pause) {
    send_packet(wire, Operation::CloseSessionUnchanged, 0, pause);
    // The answer is still taken off the line, so that it is not mistaken for the next reply.
    std::ignore = wire.receive_byte(DATA_LIMIT);
    session_open_ = false;
}

void PagerLink::query_information(Wire& wire) {
    send_packet(wire, Operation::QueryInformation);
    const std::string reply = receive_text(wire, 21);
    // Of the 21 bytes, 10 to 19 hold the inventory number and the last one the status.
    const auto status = static_cast<std::uint8_t>(reply[20]);
    const bool ask_password = status == STATUS_PROTECTED && !entered_password_;
    // Only an open session settles this here. Without one the same status turns up again in
    // authorise_read and is reported there.
    const bool unprogrammed = status == STATUS_UNPROGRAMMED && session_open_;
    // The session is closed before the user is asked for a password, as the pager would not wait
    // for the answer, and also when there is nothing to read.
    if (session_open_ && (ask_password || unprogrammed)) {
        abandon_session(wire, unprogrammed ? Hundredths{1} : REPLY_PAUSE);
    }
    if (!wire.ok()) {
        return;
    }

    // Set before the prompt, which shows it. It also marks the query as done for read_codeplug.
    inventory_number_ = reply.substr(10, 10);
    if (ask_password) {
        ask_pager_password(wire);
    }
    // The session was given up for the prompt, so the pager is woken and a new one opened;
    // read_codeplug then goes on with the read.
    if (ask_password && pager_.type == PagerType::Type6) {
        accept_pager_type(wire, wire.wake_pager());
        wire.pause(PHASE_PAUSE);
        open_wanted_session(wire);
        return;
    }
    wire.pause(PHASE_PAUSE);
    if (unprogrammed) {
        report_unprogrammed(wire);
    }
}

// False when it failed or has to be done again.
bool PagerLink::write_control(Wire& wire) {
    send_packet(wire, Operation::WriteControl);
    if (!authorise_read(wire)) {
        return false;
    }
    // The two values differ only in the top bit. As a single byte it is sent without a sum.
    const std::uint8_t control = pager_.type == PagerType::Type5 ? 0x93 : 0x13;
    send_data(wire, Operation::WriteControl, {&control, 1}, CONTROL_LIMIT);
    wire.pause(PHASE_PAUSE);
    return wire.ok();
}

// False when it failed or has to be done again.
bool PagerLink::read_image(Wire& wire, Operation read) {
    send_packet(wire, read);
    // The pager sends these three blocks, 2, 15 and 20 bytes, ahead of its status, so they have to
    // be taken in this order. Nothing is stored until all of them have arrived.
    const std::string cgrom_identifier = receive_text(wire, 2);
    const std::string version = receive_text(wire, 15);
    const std::string identity = receive_text(wire, 20);
    if (!wire.ok()) {
        return false;
    }
    pager_.cgrom_kind = parse_cgrom_identifier(cgrom_identifier);
    pager_.firmware_version = parse_version_record(version);
    pager_.serial_number = identity.substr(0, 10);

    if (!authorise_read(wire)) {
        return false;
    }
    // Received into a local first, so that a failed read leaves the image already held untouched.
    Bytes image = wire.receive_block(image_size(pager_.type), IMAGE_READ_LIMIT);
    if (wire.ok()) {
        pager_.image = std::move(image);
    }
    return wire.ok();
}

// False also when the password first had to be asked for: the pager does not wait that long.
bool PagerLink::authorise_read(Wire& wire) {
    const std::uint8_t status = receive_status(wire);
    if (status == STATUS_UNPROGRAMMED) {
        report_unprogrammed(wire);
    } else if (status == STATUS_PROTECTED && !entered_password_) {
        // The password is only stored here. The next round of read_codeplug sends a fresh packet,
        // meets the same status and can then answer at once.
        ask_pager_password(wire);
        return false;
    }
    answer_status(wire, status, entered_password_.value_or(""));
    return wire.ok();
}

void PagerLink::report_unprogrammed(Wire& wire) {
    pager_.unprogrammed = true;
    wire.fail(MessageCode::PagerUnprogrammed);
}

void PagerLink::ask_pager_password(Wire& wire) {
    // Cancelling leaves the password unset and fails as WrongPassword, for which recover offers no
    // retry.
    entered_password_ = prompt_for_pager_password(ui_, inventory_number_.value_or(""));
    if (!entered_password_) {
        wire.fail(MessageCode::WrongPassword);
    }
    wire.pause(PASSWORD_PAUSE);
}

void PagerLink::authorise_write(Wire& wire, Operation operation) {
    const bool configured = operation_record(operation).password == PasswordUsed::Configured;
    answer_status(wire, receive_status(wire),
                  configured ? configured_password_ : entered_password_.value_or(""));
}

// Sends the password if the status asks for it, and takes the pager's acceptance.
void PagerLink::answer_status(Wire& wire, std::uint8_t status, std::string_view password) {
    if (status == STATUS_PROTECTED) {
        // Padding comes before scrambling, so the pager gets a full-length password however short
        // the entry was.
        const std::string scrambled = scramble_text(pad_with_spaces(password, PASSWORD_LENGTH));
        wire.send_block(Bytes(scrambled.begin(), scrambled.end()));
    }
    // This byte comes whether or not a password was sent, so it has to be read in both cases.
    const std::uint8_t acceptance = wire.receive_byte();
    wire.pause(REPLY_PAUSE);
    if (!wire.ok() || acceptance == PASSWORD_ACCEPTED) {
        return;
    }
    if (acceptance > MOST_PASSWORD_TRIES) {
        wire.fail(MessageCode::OutOfSync);
        return;
    }
    if (pager_.type == PagerType::Type6) {
        abandon_session(wire, Hundredths{0});
    }
    // Even if the closing went unanswered: a retry would use up another of the tries.
    password_tries_left_ = acceptance;
    // The closing packet may already have left another failure on the wire. It has to be replaced,
    // because recover holds back the retry only for WrongPassword.
    wire.overrule(MessageCode::WrongPassword);
}

}  // namespace tq83rd
