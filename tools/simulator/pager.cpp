/*
 * Builds the pagers that the simulator plugs in and answers questions about them. pager() starts
 * from the default image of a type, and the with_ methods each return a changed copy, so calls can
 * be chained while the original stays as it was. Passwords, serial numbers and flags live in the
 * memory image itself at fixed offsets, so whatever is written there shows in the status and the
 * texts read later.
 */
#include "simulator/pager.h"

#include <algorithm>

#include "codeplug/default_image.h"
#include "common/scrambler.h"

namespace tq83rd::sim {
namespace {

// The offsets count from the start of Pager::memory, not from the address at which the pager
// presents it.
constexpr std::size_t TYPE_OFFSET = 1;
constexpr std::size_t PASSWORD_OFFSET = 18;
constexpr std::size_t SERIAL_NUMBER_OFFSET = 28;
constexpr std::size_t PASSWORD_FLAGS_OFFSET = 38;
constexpr std::size_t INVENTORY_OFFSET = 40;
constexpr std::size_t TEXT_LENGTH = 10;
constexpr std::uint8_t PASSWORD_ENABLED = 0x03;

std::string text_at(const Bytes& memory, std::size_t offset) {
    // The second pointer is one past the text, but at() still checks it, so the memory has to go
    // on for at least one byte after the text.
    return {&memory.at(offset), &memory.at(offset + TEXT_LENGTH)};
}

Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

template <typename Member, typename Value>
Pager changed(Pager copy, Member Pager::*member, const Value& value) {
    copy.*member = value;
    return copy;
}

std::string usual_firmware(char type) {
    switch (type) {
        case '0':
            return " R0101";
        case '1':
            return " R0300";
        case '6':
            return " R0402";
        default:
            return " R0200";
    }
}

}  // namespace

Pager Pager::with_password(std::string_view plain) const {
    std::string padded(plain);
    // Padding comes before scrambling, because the whole field of ten is stored and compared:
    // SECRET is scrambled with four blanks behind it.
    padded.resize(TEXT_LENGTH, ' ');
    Pager copy = with_bytes(PASSWORD_OFFSET, bytes_of(scramble_text(padded)));
    // Sets both bits, though status() asks for the password when either one is set.
    copy.memory.at(PASSWORD_FLAGS_OFFSET) |= PASSWORD_ENABLED;
    return copy;
}

Pager Pager::with_condition(Condition value) const {
    return changed(*this, &Pager::condition, value);
}

Pager Pager::with_firmware(std::string_view text) const {
    return changed(*this, &Pager::firmware, text);
}

Pager Pager::with_revision(std::string_view text) const {
    return changed(*this, &Pager::revision, text);
}

Pager Pager::with_character_rom(std::string_view id) const {
    return changed(*this, &Pager::character_rom, id);
}

Pager Pager::with_bytes(std::size_t offset, const Bytes& bytes) const {
    Pager copy = *this;
    // at() throws std::out_of_range for a byte past the end; the memory does not grow.
    for (const std::uint8_t byte : bytes) copy.memory.at(offset++) = byte;
    return copy;
}

Pager Pager::blank() const {
    Pager copy = with_condition(Condition::Unprogrammed);
    std::ranges::fill(copy.memory, 0xFF);
    return copy;
}

bool Pager::unprogrammed() const {
    return condition == Condition::Unprogrammed || condition == Condition::UnprogrammedUntilRead;
}

char Pager::status() const {
    // The condition has to be looked at before the memory: a blank pager's flag byte is 0xFF and
    // would otherwise read as a password being set.
    if (unprogrammed()) return 'U';
    if (condition == Condition::DownloadDisabled) return 'D';
    if (condition == Condition::Bad) return 'B';
    return (memory.at(PASSWORD_FLAGS_OFFSET) & PASSWORD_ENABLED) != 0 ? 'Y' : 'N';
}

std::string Pager::scrambled_password() const {
    return text_at(memory, PASSWORD_OFFSET);
}

std::string Pager::serial_number() const {
    // An erased memory holds 0xFF bytes instead of text, so ten blanks take their place and the
    // length stays the same.
    return unprogrammed() ? std::string(TEXT_LENGTH, ' ') : text_at(memory, SERIAL_NUMBER_OFFSET);
}

std::string Pager::inventory_number() const {
    return unprogrammed() ? std::string(TEXT_LENGTH, ' ') : text_at(memory, INVENTORY_OFFSET);
}

Pager pager(char type) {
    const auto model = static_cast<PagerType>(type);
    const CodeplugImage image = read_default_codeplug(model);
    Pager result{.type = type,
                 .memory = Bytes(image.data(), image.data() + image_size(model)),
                 .firmware = usual_firmware(type),
                 .character_rom = is_international(model) ? "E1" : "V1"};
    // The type is written into the image as well, so that memory and the type field agree even for
    // a character the program does not know.
    result.memory[TYPE_OFFSET] = static_cast<std::uint8_t>(type);
    return result.with_bytes(SERIAL_NUMBER_OFFSET, bytes_of("SN00000001"));
}

}  // namespace tq83rd::sim
