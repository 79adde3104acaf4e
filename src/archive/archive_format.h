#pragma once

// A stored file: ten comment lines, an S0 record that names the pager, the image in S1 records,
// and an S9 record.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "codeplug/image.h"
#include "codeplug/pager_type.h"

namespace tq83rd {

inline constexpr std::size_t ARCHIVE_COMMENT_LINES = 10;
// Far above any real file; it only keeps a stray huge one out of memory.
inline constexpr std::size_t MAX_ARCHIVE_SIZE = 1 << 20;

using ArchiveComment = std::array<std::string, ARCHIVE_COMMENT_LINES>;

struct ArchivedImage {
    PagerType pager_type = PagerType::None;
    std::optional<CgromKind> cgrom_kind;  // none in a file without an S0 record
    CodeplugImage image{};                // zero beyond the size of the type's image

    bool operator==(const ArchivedImage&) const = default;
};

enum class ArchiveFault {
    Damaged,
    WrongSize,  // sound records, but not as many bytes as the pager type holds
};

[[nodiscard]] std::string format_archive(const ArchiveComment& comment, PagerType type,
                                         CgromKind cgrom_kind, const CodeplugImage& image);

// Gives an image only when the records cover it exactly once, in whatever order.
[[nodiscard]] std::variant<ArchivedImage, ArchiveFault> parse_archive(std::string_view text);

// The first lines of the file, whatever they hold, without control characters. Unlike the
// comment that is written, they keep the characters from 0x80 up.
[[nodiscard]] ArchiveComment parse_archive_comment(std::string_view text);

}  // namespace tq83rd
