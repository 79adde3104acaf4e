#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "codeplug/pager_type.h"
#include "common/message_code.h"
#include "link/packet.h"
#include "link/wire.h"
#include "ui/ui.h"

namespace tq83rd {

// The pager in the programming box, as far as it has described itself. An unprogrammed pager may
// stop before it has named more than its type.
struct AttachedPager {
    PagerType type = PagerType::None;
    bool unprogrammed = false;
    std::optional<CgromKind> cgrom_kind;
    std::string firmware_version;  // as in " R0101"
    std::string controller_revision;
    std::string serial_number;
    Bytes image;  // empty until all of it has arrived

    [[nodiscard]] Firmware firmware() const;
};

// The sessions of one transfer, and what they hand on to each other: the password, which is asked
// for once, and a type '6' pager's open session.
//
// Every public operation is one session. It opens the port, wakes the pager, has its exchange,
// shows any failure, offers F2 to start over where that can help, and closes the port.
class PagerLink {
public:
    explicit PagerLink(Ui& ui) : ui_(ui) {}

    [[nodiscard]] const AttachedPager& pager() const { return pager_; }
    // From now on a wake-up that is answered with another type fails with PagerTypeMismatch.
    void require_type(PagerType type) { required_type_ = type; }
    // The download password in the image that is being written.
    void set_configured_password(std::string_view password);

    [[nodiscard]] MessageCode query_type();
    // A cancelled password prompt gives WrongPassword, and is the one failure that is not shown.
    [[nodiscard]] MessageCode read_codeplug(Operation read);
    [[nodiscard]] MessageCode read_revision();
    [[nodiscard]] MessageCode write(Operation operation, std::span<const std::uint8_t> data,
                                    std::size_t offset = 0);
    [[nodiscard]] MessageCode set_clock();
    [[nodiscard]] MessageCode open_or_close_session(Operation operation);
    // Sends the packet and leaves the pager's answer to the caller.
    [[nodiscard]] MessageCode run_service(Operation operation,
                                          const std::function<void(Wire&)>& take_reply);

private:
    static constexpr Hundredths REPLY_PAUSE{10};

    [[nodiscard]] MessageCode run_pager_session(const std::function<void(Wire&)>& exchange);
    [[nodiscard]] bool recover(Wire& wire);

    void connect(Wire& wire);
    void accept_pager_type(Wire& wire, std::uint8_t reply);
    void send_packet(Wire& wire, Operation operation, std::size_t offset = 0,
                     Hundredths pause = REPLY_PAUSE);

    void open_wanted_session(Wire& wire);
    void switch_session(Wire& wire, Operation operation);
    void abandon_session(Wire& wire, Hundredths pause);

    void query_information(Wire& wire);
    [[nodiscard]] bool write_control(Wire& wire);
    [[nodiscard]] bool read_image(Wire& wire, Operation read);
    [[nodiscard]] bool authorise_read(Wire& wire);
    void report_unprogrammed(Wire& wire);
    void ask_pager_password(Wire& wire);

    void authorise_write(Wire& wire, Operation operation);
    void answer_status(Wire& wire, std::uint8_t status, std::string_view password);

    Ui& ui_;
    AttachedPager pager_;
    std::optional<PagerType> required_type_;

    std::optional<std::string> inventory_number_;  // known once the information query is made
    std::optional<std::string> entered_password_;
    std::string configured_password_;
    std::optional<int> password_tries_left_;  // known once the pager has refused a password
    bool control_written_ = false;            // in the read under way

    bool session_open_ = false;
    bool session_wanted_ = false;  // a type '6' pager gets '$' after each wake-up
};

}  // namespace tq83rd
