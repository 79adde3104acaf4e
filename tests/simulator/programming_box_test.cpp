/*
 * Drives a simulated programming box byte by byte and checks its answers and the pager memory
 * behind it. One helper sends bytes and drains whatever comes back; another checks and strips the
 * echo, so that most tests compare only the reply. The clock stands still unless a test moves it,
 * which makes pauses exact.
 */
#include "simulator/programming_box.h"

#include <gmock/gmock.h>

namespace tq83rd::sim {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The other tests rely on the simulated pager to refuse what a real one would; these hold it to
// that.
class ProgrammingBoxTest : public testing::Test {
protected:
    // Everything that comes back, echoes included.
    Bytes exchange(const Bytes& bytes) {
        for (const std::uint8_t byte : bytes) box.receive(byte, now);
        Bytes answer;
        while (const auto byte = box.transmit(now)) answer.push_back(*byte);
        return answer;
    }

    Bytes reply_to(const Bytes& bytes) {
        const Bytes answer = exchange(bytes);
        EXPECT_TRUE(answer.size() >= bytes.size() &&
                    std::equal(bytes.begin(), bytes.end(), answer.begin()));
        // A failed expectation does not end the test, so std::min keeps the first iterator inside
        // an answer shorter than the echo.
        return {answer.begin() + std::min(std::ssize(bytes), std::ssize(answer)), answer.end()};
    }

    Bytes begin_key_write() {
        // The packet needs a wake-up first; the echo of 0xAA and the answer to it are dropped.
        exchange({0xAA});
        return reply_to({0x00, 0x02, 0x0E, 0xF8, 0, 0, 0, 3});
    }

    Bytes first_key() { return {&box.pager().memory[504], &box.pager().memory[507]}; }

    ProgrammingBox box{pager('1').with_bytes(504, {9, 9, 9})};
    Duration now{};
};

TEST_F(ProgrammingBoxTest, StoresABlockOnlyWhenItsSumIsRight) {
    EXPECT_THAT(begin_key_write(), ElementsAre('N', 0xBB));
    // 0xAA + 0x60 + 0x01 is 0x10B, so the right sum is the low byte 0x0B, and 0x0C is refused.
    EXPECT_THAT(reply_to({0xAA, 0x60, 0x01, 0x0C}), ElementsAre(0x15, 0x15));
    EXPECT_THAT(first_key(), ElementsAre(9, 9, 9));

    begin_key_write();
    EXPECT_THAT(reply_to({0xAA, 0x60, 0x01, 0x0B}), ElementsAre(0x06, 0x06));
    EXPECT_THAT(first_key(), ElementsAre(0xAA, 0x60, 0x01));
}

TEST_F(ProgrammingBoxTest, CountsWrongPasswordsDownAndThenDisablesDownload) {
    box.insert(pager('0').with_password("SECRET"));
    // Eight wrong passwords count down from 7 to 0; the ninth attempt gets 'D' instead of 'Y'.
    for (int left = 7; left >= 0; --left) {
        EXPECT_THAT(begin_key_write(), ElementsAre('Y'));
        EXPECT_THAT(reply_to(Bytes(10, 'X')), ElementsAre(left));
    }
    EXPECT_THAT(begin_key_write(), ElementsAre('D'));
}

TEST_F(ProgrammingBoxTest, TakesAPacketOnlyAfterAWakeUpOrInAnOpenSession) {
    const Bytes revision{0x10, 0x10, 0x0D, 0, 0, 0, 4, 0};
    box.insert(pager('6').with_revision(" R0301"));
    EXPECT_THAT(reply_to(revision), IsEmpty());

    EXPECT_THAT(reply_to({0xAA}), ElementsAre('6'));
    EXPECT_THAT(reply_to({0x00, '$', 0x0D, 0, 0, 0, 4, 0}), ElementsAre(0x06));
    now += 1min;
    EXPECT_THAT(reply_to(revision), ElementsAre(0x06, ' ', 'R', '0', '3', '0', '1'));
    EXPECT_THAT(reply_to({0x18, '%', 0x0D, 0, 0, 0, 4, 0}), ElementsAre(0x06));
    EXPECT_THAT(reply_to(revision), IsEmpty());
}

TEST_F(ProgrammingBoxTest, ForgetsAnAbandonedBlock) {
    begin_key_write();
    exchange({1, 2});
    // Two bytes of the block are in. After the pause 0xAA must wake the box, not become the third.
    now += 5s;
    EXPECT_THAT(reply_to({0xAA}), ElementsAre('1'));
    EXPECT_THAT(first_key(), ElementsAre(9, 9, 9));
}

TEST_F(ProgrammingBoxTest, FallsSilentAtTheChosenByteUntilItRecovers) {
    // The one byte let through is the echo, so the '1' is lost.
    box.fall_silent_after(1);
    EXPECT_THAT(exchange({0xAA}), ElementsAre(0xAA));
    EXPECT_THAT(exchange({0xAA}), IsEmpty());
    box.recover();
    EXPECT_THAT(exchange({0xAA}), ElementsAre(0xAA, '1'));
}

}  // namespace
}  // namespace tq83rd::sim
