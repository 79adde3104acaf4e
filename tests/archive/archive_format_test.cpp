#include "archive/archive_format.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "common/text.h"

namespace tq83rd {
namespace {

using Lines = std::vector<std::string>;
using Parsed = std::variant<ArchivedImage, ArchiveFault>;

constexpr std::size_t HEADER = 10;
constexpr std::size_t FIRST_DATA = 11;

ArchivedImage sample(PagerType type = PagerType::Type1) {
    ArchivedImage archived{type, CgromKind::Thai};
    archived.image[1] = static_cast<std::uint8_t>(type);
    archived.image[0x2FF] = 0xAB;
    return archived;
}

std::string sample_file(PagerType type = PagerType::Type1) {
    return format_archive({"S1 pager\xC4 of", "S0 and so"}, type, CgromKind::Thai,
                          sample(type).image);
}

struct Edit {
    std::string name;
    std::function<void(Lines&)> apply;
};

// The edited file has LF line ends, and none after its last line.
Parsed parse_edited(const Edit& edit, PagerType type = PagerType::Type1) {
    Lines lines = split_lines(sample_file(type));
    edit.apply(lines);
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    if (!text.empty()) text.pop_back();
    return parse_archive(text);
}

auto set_line(std::size_t index, std::string text) {
    return [=](Lines& lines) { lines.at(index) = text; };
}

auto add_line(std::string text) {
    return [=](Lines& lines) { lines.push_back(text); };
}

auto drop_lines(std::size_t first, std::size_t count) {
    return [=](Lines& lines) { lines.erase(lines.begin() + first, lines.begin() + first + count); };
}

TEST(ArchiveFormat, WritesCommentHeaderDataAndEnd) {
    EXPECT_THAT(sample_file(),
                testing::StartsWith("S1 pager of\r\nS0 and so\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                    "S009000003525A34803162\r\n"
                                    "S113000000310000000000000000000000000000BB\r\n"));
    EXPECT_THAT(sample_file(), testing::EndsWith("S11302F0000000000000000000000000000000AB4F\r\n"
                                                 "S9030000FC\r\n"));
    EXPECT_EQ(split_lines(sample_file()).size(), 60U);
    EXPECT_EQ(split_lines(sample_file(PagerType::Type5)).size(), 76U);
}

TEST(ArchiveFormat, AcceptsHarmlessDifferences) {
    const Edit edits[] = {
        {"comments that look like records", [](Lines&) {}},
        {"reversed", [](Lines& lines) { std::reverse(lines.begin() + FIRST_DATA, lines.end()); }},
        {"lower case", set_line(58, "S11302f0000000000000000000000000000000ab4f")},
        {"no comment", drop_lines(0, 10)},
        {"no end record", drop_lines(59, 1)},
        {"wrong header checksum", set_line(HEADER, "S009000003525A34803100")},
        {"other type in the header", set_line(HEADER, "S009000003525A3480365D")},
        {"end-of-file mark", add_line("\x1A")},
    };
    for (const Edit& edit : edits) EXPECT_EQ(parse_edited(edit), Parsed(sample())) << edit.name;
}

TEST(ArchiveFormat, CountsAddressesFromTheLowest) {
    const Edit move_last_to_front{"", [](Lines& lines) {
                                      lines[FIRST_DATA] =
                                          "S1130300000000000000000000000000000000AB3E";
                                      lines[12] = "S113001000310000000000000000000000000000AB";
                                      lines[58] = "S11302F000000000000000000000000000000000FA";
                                  }};
    EXPECT_EQ(parse_edited(move_last_to_front), Parsed(sample()));
}

TEST(ArchiveFormat, RefusesDamage) {
    const Edit edits[] = {
        {"empty", drop_lines(0, 60)},
        {"no data", drop_lines(FIRST_DATA, 48)},
        {"unknown type", set_line(FIRST_DATA, "S113000000320000000000000000000000000000BA")},
        {"checksum", set_line(12, "S113001000000000000000000000000000000000DD")},
        {"gap", set_line(12, "S113030000000000000000000000000000000000E9")},
        {"overlap", set_line(12, "S113000F00000000000000000000000000000000DD")},
        {"record twice", [](Lines& lines) { lines[12] = lines[13]; }},
        {"count below 3", add_line("S10200FD")},
        {"tag alone", add_line("S1")},
        {"no hexadecimal digit", set_line(12, "S1130010G0000000000000000000000000000000DC")},
        {"longer than its count", set_line(12, "S11300100000000000000000000000000000000000DC")},
        {"over-long", [](Lines& lines) { lines[12] += std::string(300, '\t'); }},
        {"short header", set_line(HEADER, "S00900")},
        {"header count", set_line(HEADER, "S008000003525A34803162")},
        {"huge", add_line(std::string(MAX_ARCHIVE_SIZE, ' '))},
    };
    for (const Edit& edit : edits) {
        EXPECT_EQ(parse_edited(edit), Parsed(ArchiveFault::Damaged)) << edit.name;
    }
    EXPECT_EQ(parse_edited({"beyond the image", add_line("S104040000F7")}, PagerType::Type6),
              Parsed(ArchiveFault::Damaged));
}

TEST(ArchiveFormat, TellsAWrongSizeFromDamage) {
    EXPECT_EQ(parse_edited({"48 records", drop_lines(59, 16)}, PagerType::Type6),
              Parsed(ArchiveFault::WrongSize));
    EXPECT_EQ(parse_edited({"769 bytes", add_line("S104030000F8")}),
              Parsed(ArchiveFault::WrongSize));
}

}  // namespace
}  // namespace tq83rd
