/*
 * Turns a codeplug image into the text of an archive file and back. Writing puts out the comment
 * lines, then header, data and end records that all pass through format_record. Reading drops the
 * comment if a header follows it, decodes each record, joins the data by address and takes the
 * pager type from the joined image, whose size must then match that type. Faults in the text come
 * back as empty optionals from the helpers, which parse_archive turns into an ArchiveFault.
 */
#include "archive/archive_format.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "codeplug/byte_map.h"
#include "common/text.h"

namespace tq83rd {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view HEADER_TAG = "S0";
constexpr std::string_view DATA_TAG = "S1";
constexpr std::string_view END_TAG = "S9";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::size_t TAG_LENGTH = 2;
constexpr std::size_t MAX_LINE_LENGTH = 254;

// After its tag a record holds: count, address high, address low, data, checksum.
constexpr std::size_t DATA_OFFSET = 3;
// Three bytes before the data and the checksum after it make four, the size of a record without
// data.
constexpr std::size_t FRAMING_BYTES = DATA_OFFSET + 1;
constexpr std::size_t BYTES_PER_RECORD = 16;

constexpr std::size_t HEADER_DATA_BYTES = 6;
constexpr std::uint8_t HEADER_MARKER = 0x80;
constexpr std::size_t IMAGE_TYPE_BYTE = byte_map::TYPE_CHARACTER.offset;

struct DataRecord {
    std::size_t address = 0;
    Bytes data;
};

// The complement of the low byte of the sum: 03 00 00 adds up to 03 and gives FC, so an empty end
// record reads S9030000FC.
std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint8_t>(~std::accumulate(bytes.begin(), bytes.end(), 0U));
}

// With 16 data bytes the buffer holds 19, and the count is written as 13 in hexadecimal. Data may
// be at most 252 bytes long, or the count would no longer fit its byte.
std::string format_record(std::string_view tag, std::size_t address,
                          std::span<const std::uint8_t> data) {
    Bytes bytes(DATA_OFFSET + data.size());
    bytes[0] = static_cast<std::uint8_t>(bytes.size());  // the checksum counts, this byte does not
    bytes[1] = static_cast<std::uint8_t>(address >> 8);
    bytes[2] = static_cast<std::uint8_t>(address);
    std::ranges::copy(data, bytes.begin() + DATA_OFFSET);

    std::string line(tag);
    for (const std::uint8_t byte : bytes) line += format_hex(byte, 2);
    return line.append(format_hex(checksum(bytes), 2)).append(LINE_END);
}

// The bytes that follow the tag; nothing unless the line is all pairs of hexadecimal digits.
std::optional<Bytes> parse_record_bytes(std::string_view line) {
    // Callers have already matched the tag, so the line is long enough for it to be cut off.
    if (line.size() > MAX_LINE_LENGTH) return std::nullopt;
    const std::string digits = strip_control_chars(line.substr(TAG_LENGTH));
    if (digits.size() % 2 != 0 ||
        digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        return std::nullopt;
    }
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(parse_hex_digit(digits[i]) * 16 +
                                                  parse_hex_digit(digits[i + 1])));
    }
    return bytes;
}

// Neither its checksum nor its pager type is looked at: the image names its own type.
std::optional<CgromKind> parse_header_record(std::string_view line) {
    // Trailing spaces are forgiven here but not in a data record, where a space fails the test for
    // hexadecimal digits.
    const auto bytes = parse_record_bytes(trim_trailing_spaces(line));
    constexpr std::size_t SIZE = FRAMING_BYTES + HEADER_DATA_BYTES;
    if (!bytes || bytes->size() != SIZE || bytes->front() != SIZE - 1) return std::nullopt;
    return static_cast<CgromKind>((*bytes)[DATA_OFFSET]);
}

std::optional<DataRecord> parse_data_record(std::string_view line) {
    const auto bytes = parse_record_bytes(line);
    // The length is tested first, since an empty record has no front or back to look at. The count
    // covers everything but itself: 4 bytes need a count of 3.
    if (!bytes || bytes->size() < FRAMING_BYTES || bytes->front() != bytes->size() - 1 ||
        bytes->back() != checksum(std::span(*bytes).first(bytes->size() - 1))) {
        return std::nullopt;
    }
    // Address bytes 12 and 34 make 0x1234; the data stops short of the checksum.
    return DataRecord{.address = std::size_t{(*bytes)[1]} << 8 | (*bytes)[2],
                      .data = Bytes(bytes->begin() + DATA_OFFSET, bytes->end() - 1)};
}

// Joins the records from the lowest address on; nothing when they leave a gap or overlap.
std::optional<Bytes> join_records(std::vector<DataRecord> records) {
    // An empty record covers nothing, yet its address could pass for a gap, so it goes before the
    // check.
    std::erase_if(records, [](const DataRecord& record) { return record.data.empty(); });
    std::ranges::sort(records, {}, &DataRecord::address);
    Bytes joined;
    for (const DataRecord& record : records) {
        // After 16 bytes from address 0 the next record must start at 0x10: 0x08 would overlap and
        // 0x20 leave a gap. A repeated record fails too. The lowest address need not be 0, as the
        // image is joined from wherever it starts.
        if (record.address != records.front().address + joined.size()) return std::nullopt;
        joined.insert(joined.end(), record.data.begin(), record.data.end());
    }
    return joined;
}

std::optional<PagerType> stored_pager_type(const Bytes& image) {
    // This also turns away a file without data records, for which join_records gives an empty
    // result rather than none.
    if (image.size() <= IMAGE_TYPE_BYTE) return std::nullopt;
    for (const PagerType type :
         {PagerType::Type0, PagerType::Type1, PagerType::Type5, PagerType::Type6}) {
        if (image[IMAGE_TYPE_BYTE] == static_cast<std::uint8_t>(type)) return type;
    }
    return std::nullopt;
}

// A comment may look like a record. A header on the eleventh line shows where the records begin.
std::vector<std::string> lines_after_comment(std::string_view text) {
    std::vector<std::string> lines = split_lines(text);
    // Without a header in that place nothing is dropped, so a file that has no comment keeps its
    // first ten lines.
    if (lines.size() > ARCHIVE_COMMENT_LINES &&
        lines[ARCHIVE_COMMENT_LINES].starts_with(HEADER_TAG)) {
        lines.erase(lines.begin(), lines.begin() + ARCHIVE_COMMENT_LINES);
    }
    return lines;
}

}  // namespace

std::string format_archive(const ArchiveComment& comment, PagerType type, CgromKind cgrom_kind,
                           const CodeplugImage& image) {
    std::string text;
    // A line break inside a comment line would push the header off the eleventh line, where
    // lines_after_comment looks for it.
    for (const std::string& line : comment) text.append(strip_control_chars(line)).append(LINE_END);

    const std::array<std::uint8_t, HEADER_DATA_BYTES> header = {
        static_cast<std::uint8_t>(cgrom_kind),
        'R',
        'Z',
        '4',  // the pager family
        HEADER_MARKER,
        static_cast<std::uint8_t>(type)};
    text += format_record(HEADER_TAG, 0, header);
    // Each record takes a full 16 bytes, so the image size has to be a multiple of 16; otherwise
    // parse_archive would find more bytes than the type holds.
    for (std::size_t address = 0; address < image_size(type); address += BYTES_PER_RECORD) {
        text +=
            format_record(DATA_TAG, address, std::span(image).subspan(address, BYTES_PER_RECORD));
    }
    return text + format_record(END_TAG, 0, {});
}

std::variant<ArchivedImage, ArchiveFault> parse_archive(std::string_view text) {
    if (text.size() > MAX_ARCHIVE_SIZE) return ArchiveFault::Damaged;

    ArchivedImage archived;
    std::vector<DataRecord> records;
    // Lines with other tags are passed over, the end record among them, so a file lacking one is
    // still read. If there are several headers, the last one sets the kind.
    for (const std::string& line : lines_after_comment(text)) {
        if (line.starts_with(HEADER_TAG)) {
            archived.cgrom_kind = parse_header_record(line);
            if (!archived.cgrom_kind) return ArchiveFault::Damaged;
        } else if (line.starts_with(DATA_TAG)) {
            auto record = parse_data_record(line);
            if (!record) return ArchiveFault::Damaged;
            records.push_back(std::move(*record));
        }
    }

    const auto bytes = join_records(std::move(records));
    // The bytes must fit the fixed array before they are copied into it.
    if (!bytes || bytes->size() > archived.image.size()) return ArchiveFault::Damaged;
    const auto type = stored_pager_type(*bytes);
    if (!type) return ArchiveFault::Damaged;
    // The expected size depends on the type, so it can be checked only once the type is known.
    if (bytes->size() != image_size(*type)) return ArchiveFault::WrongSize;

    archived.pager_type = *type;
    std::ranges::copy(*bytes, archived.image.begin());
    return archived;
}

ArchiveComment parse_archive_comment(std::string_view text) {
    std::vector<std::string> lines = split_lines(text);
    // Exactly ten lines must remain to fill the array: a shorter file is padded with empty ones, a
    // longer one is cut.
    lines.resize(ARCHIVE_COMMENT_LINES);
    ArchiveComment comment;
    std::ranges::transform(lines, comment.begin(), [](std::string line) {
        std::erase_if(line, is_control_char);
        return line;
    });
    return comment;
}

}  // namespace tq83rd
