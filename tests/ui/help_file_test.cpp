// Holds data/TQ83RD.HLP against the program that asks for its topics.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "common/text.h"
#include "ui/help.h"

namespace tq83rd {
namespace {

std::string read_host_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps carriage returns and control characters as they are, so that the size
    // checked below is the size on disk.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> topic_keys_in_sources() {
    // Group 1 is the key without its quotes: "A.HLP" in a source line yields A.HLP.
    const std::regex quoted_key(R"re("(\w+\.HLP)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : split_lines(read_host_file(entry.path()))) {
            if (line.find(".HLP") == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), quoted_key), end;
                 match != end; ++match) {
                keys.insert(match->str(1));
            }
        }
    }
    // The help file's own name has the same form as a key but is no topic.
    keys.erase(std::string(HELP_FILE_NAME));
    return keys;
}

TEST(HelpFile, HasATopicForEveryKeyInTheSources) {
    const std::string file = read_host_file(SOURCE_DIR "/data/TQ83RD.HLP");
    const std::set<std::string> keys = topic_keys_in_sources();
    // With no keys at all, the loop below would pass without having checked anything.
    ASSERT_THAT(keys, testing::Not(testing::IsEmpty()));
    for (const std::string& key : keys) {
        const auto topic = find_help_topic(file, key);
        EXPECT_TRUE(topic && !topic->empty()) << key;
    }
}

TEST(HelpFile, FitsTheViewerAndNamesNoTopicTwice) {
    const std::string file = read_host_file(SOURCE_DIR "/data/TQ83RD.HLP");
    // 65535 is the largest size that fits an unsigned 16-bit count.
    EXPECT_LE(file.size(), 65535U);
    std::set<std::string> markers;
    for (const std::string& line : split_lines(file)) {
        EXPECT_LE(line.size(), 76U) << line;
        EXPECT_EQ(line, strip_control_chars(line));
        // The set refuses a line it already holds, and second is then false, so a repeated marker
        // fails. Lines that do not start with .INDEX pass without being stored.
        EXPECT_TRUE(!line.starts_with(".INDEX") || markers.insert(line).second) << line;
    }
}

}  // namespace
}  // namespace tq83rd
