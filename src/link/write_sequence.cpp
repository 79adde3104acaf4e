#include "link/write_sequence.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "codeplug/byte_map.h"

namespace tq83rd {
namespace {

constexpr std::pair<std::string_view, std::uint8_t> REVISION_FIX_UPS[] = {
    {" R0301", ':'},
    {" R0300", '%'},
};

constexpr std::uint8_t NO_TYPE = 0xFF;
constexpr std::uint8_t ZERO_KEY_MARK = 0xFF;

// The bytes of the image that an operation writes.
byte_map::Region region_of(Operation operation) {
    const OperationRecord& record = operation_record(operation);
    return {static_cast<std::size_t>(record.address - IMAGE_ADDRESS), record.length};
}

// The sessions that write one image. After the first that fails, no more are run. The pauses, in
// hundredths of a second, let the pager store each block and go back to sleep.
class WriteSequence {
public:
    WriteSequence(Ui& ui, PagerLink& link, const Settings& settings)
        : clock_(ui.machine.clock), link_(link), settings_(settings) {}

    MessageCode run() {
        if (settings_.pager_type == PagerType::Type6) {
            write_in_session();
        } else if (settings_.pager_unprogrammed) {
            write(Operation::WriteBlankPager, whole_image(), 500);
            try_revision_fix_up();
            set_clock(0);
        } else if (settings_.pager_type == PagerType::Type5) {
            write(Operation::WriteImage, whole_image(), 600);
            set_clock(200);
        } else {
            if (std::ranges::all_of(settings_.address_table, &AddressRecord::changed)) {
                write(Operation::WriteImage, whole_image(), 400);
            } else {
                write_around_unchanged_keys();
            }
            try_revision_fix_up();
            set_clock(200);
        }
        return result_;
    }

private:
    // A pager never gives out its scrambling keys, so those of unchanged addresses must be left
    // where they are. The type byte is spoilt first and restored last, with the head, so that a
    // write that breaks off cannot pass for a whole one.
    void write_around_unchanged_keys() {
        write(Operation::WriteTypeByte, {&NO_TYPE, 1}, 700);
        for (std::size_t index = 0; index < ADDRESS_COUNT; ++index) {
            if (settings_.address_table[index].changed) {
                write(Operation::WriteKeyWord, keys_of(index).in(settings_.codeplug_image), 500,
                      key_offset(index));
            }
        }
        pause(250);
        write_part(Operation::WriteImageTail, 500);
        pause(350);
        write_part(Operation::WriteImageHead, 0);
    }

    // A type '6' pager takes a key byte of 0 to mean "keep yours". The mask names the bytes that
    // really are to be 0.
    void write_in_session() {
        CodeplugImage image = settings_.codeplug_image;
        Bytes mask(region_of(Operation::WriteKeyMask).size);
        for (std::size_t index = 0; index < ADDRESS_COUNT; ++index) {
            const std::span<std::uint8_t> keys = keys_of(index).in(image);
            if (settings_.address_table[index].changed) {
                std::ranges::transform(keys, &mask[key_offset(index)], [](std::uint8_t key) {
                    return key == 0 ? ZERO_KEY_MARK : std::uint8_t{0};
                });
            } else {
                std::ranges::fill(keys, 0);
            }
        }

        step(0, [&] { return link_.open_or_close_session(Operation::OpenSession); });
        write(Operation::WriteSessionImage, image, 0);
        if (std::ranges::count(mask, ZERO_KEY_MARK) > 0) {
            write(Operation::WriteKeyMask, mask, 0);
        }
        step(0, [&] { return link_.read_revision(); });
        write_revision_fix_up();
        step(800, [&] { return link_.open_or_close_session(Operation::CloseSession); });
        set_clock(200);
    }

    // The image is in the pager by now, so a failure here, which the user has been shown, does
    // not keep the clock from being set. Finding another pager does.
    void try_revision_fix_up() {
        if (result_ != MessageCode::None) {
            return;
        }
        pause(800);
        step(200, [&] { return link_.read_revision(); });
        if (result_ == MessageCode::None) {
            write_revision_fix_up();
            clock_.sleep(Hundredths{600});
        }
        if (result_ != MessageCode::PagerTypeMismatch) {
            result_ = MessageCode::None;
        }
    }

    void write_revision_fix_up() {
        for (const auto& [revision, byte] : REVISION_FIX_UPS) {
            if (link_.pager().controller_revision == revision) {
                write(Operation::WriteRevisionFixUp, {&byte, 1}, 0);
            }
        }
    }

    void set_clock(int pause_after) {
        step(pause_after, [&] { return link_.set_clock(); });
    }

    void write_part(Operation operation, int pause_after) {
        write(operation, region_of(operation).in(settings_.codeplug_image), pause_after);
    }

    void write(Operation operation, std::span<const std::uint8_t> data, int pause_after,
               std::size_t offset = 0) {
        step(pause_after, [&] { return link_.write(operation, data, offset); });
    }

    template <typename Session>
    void step(int pause_after, Session session) {
        if (result_ == MessageCode::None) {
            result_ = session();
            clock_.sleep(Hundredths{pause_after});
        }
    }

    void pause(int hundredths) {
        if (result_ == MessageCode::None) {
            clock_.sleep(Hundredths{hundredths});
        }
    }

    [[nodiscard]] std::span<const std::uint8_t> whole_image() const {
        return std::span(settings_.codeplug_image).first(image_size(settings_.pager_type));
    }

    [[nodiscard]] byte_map::Region keys_of(std::size_t index) const {
        return byte_map::address_places(settings_.pager_type, index).scramble_keys;
    }

    [[nodiscard]] std::size_t key_offset(std::size_t index) const {
        return keys_of(index).offset - keys_of(0).offset;
    }

    Clock& clock_;
    PagerLink& link_;
    const Settings& settings_;
    MessageCode result_ = MessageCode::None;
};

}  // namespace

MessageCode write_codeplug(Ui& ui, PagerLink& link, const Settings& settings) {
    link.set_configured_password(settings.security.download_password);
    return WriteSequence(ui, link, settings).run();
}

}  // namespace tq83rd
