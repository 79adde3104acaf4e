/*
 * Runs the serial, printer and speaker classes against kernel objects that play the hardware: a
 * pseudo-terminal for a port, plain files and FIFOs for printers. The port and printer classes
 * look for their devices in a scratch directory, under names such as com2 and prn1, and each class
 * gets a StubConsole in place of the real screen and keyboard. The tests act at the far end of a
 * device and check the bytes, the errors and the time taken.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <termios.h>

#include <ctime>
#include <thread>

#include "platform/posix/alsa_speaker.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/linux_printers.h"
#include "platform/posix/linux_serial.h"
#include "support/scratch_directory.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;

// has_key is set by a test to pretend that a key is waiting, and flushes counts how often a device
// had the screen shown.
struct StubConsole final : Console {
    void flush() override { ++flushes; }
    bool key_waiting() override { return has_key; }
    int key_descriptor() const override { return -1; }

    bool has_key = false;
    int flushes = 0;
};

// COM2 is a pseudo-terminal, with the test at its far end.
class LinuxSerialTest : public testing::Test {
protected:
    LinuxSerialTest() {
        // The other side of a pseudo-terminal cannot be opened until it is unlocked. The link then
        // makes it the port with index 1.
        unlockpt(far_end.get());
        std::filesystem::create_symlink(ptsname(far_end.get()), machine / "com2");
    }

    // On Linux, asking the master side returns the settings of the side that the port opens, so
    // this works before, during and after the port's use.
    termios modes() const {
        termios result{};
        tcgetattr(far_end.get(), &result);
        return result;
    }

    ScratchDirectory machine;
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    FileDescriptor far_end{posix_openpt(O_RDWR | O_NOCTTY)};
    StubConsole console;
    // Built last, because it takes the path of machine and the console declared above.
    LinuxSerialPorts ports{machine.path(), console};
};

TEST_F(LinuxSerialTest, CarriesEveryByteUnchangedAndPutsTheSettingsBack) {
    const termios earlier = modes();
    OpenedPort opened = ports.open(1, {.bit_rate = 1200, .parity = 'E', .data_bits = 7});
    ASSERT_TRUE(opened.port);
    const termios in_use = modes();
    EXPECT_EQ(cfgetospeed(&in_use), speed_t{B1200});
    // All 256 values matter, because a terminal in its usual modes acts on or changes some, such
    // as 0x03, 0x0D and 0x13. If echo stayed on, the byte sent back would return to the far end
    // and the next pass would read it instead of its own.
    for (int value = 0; value < 256; ++value) {
        std::uint8_t byte = 0;
        ASSERT_TRUE(opened.port->write(static_cast<std::uint8_t>(value)));
        ASSERT_EQ(read(far_end.get(), &byte, 1), 1);
        ASSERT_EQ(write(far_end.get(), &byte, 1), 1);
        ASSERT_EQ(opened.port->read(10s, Wake::OnByte), value);
    }
    // Closing the port is what restores the settings, so the comparison has to follow it.
    opened.port.reset();
    EXPECT_EQ(modes().c_lflag, earlier.c_lflag);
    EXPECT_EQ(modes().c_cflag, earlier.c_cflag);
}

TEST_F(LinuxSerialTest, SaysWhyAPortCannotBeOpened) {
    // Indexes start at 0, so com2 is index 1. The count is 2 even though com1 does not exist yet.
    EXPECT_EQ(ports.count(), 2);
    EXPECT_EQ(ports.open(0, {}).error, SerialError::NoUart);
    // An ordinary file under the port's name gets the same answer as a missing one.
    machine.write("com1", "no device");
    EXPECT_EQ(ports.open(0, {}).error, SerialError::NoUart);
    EXPECT_EQ(ports.open(4, {}).error, SerialError::InvalidPort);
    EXPECT_EQ(ports.open(1, {.bit_rate = 4801}).error, SerialError::IllegalBitRate);
    EXPECT_EQ(ports.open(1, {.parity = 'X'}).error, SerialError::IllegalParity);
    EXPECT_EQ(ports.open(1, {.data_bits = 9}).error, SerialError::IllegalDataBits);
    EXPECT_EQ(ports.open(1, {.stop_bits = 0}).error, SerialError::IllegalStopBits);

    OpenedPort first = ports.open(1, {});
    // The port stays taken as long as first holds it, and the reset frees it for the next open.
    EXPECT_EQ(ports.open(1, {}).error, SerialError::InUse);
    first.port.reset();
    EXPECT_EQ(ports.open(1, {}).error, SerialError::None);
}

TEST_F(LinuxSerialTest, AKeyEndsOnlyTheWaitsThatAskForIt) {
    const OpenedPort opened = ports.open(1, {});
    console.has_key = true;
    // Both limits below count from here: the first read must last its full 50 ms despite the key,
    // and the second must give up long before its 60 s.
    const Duration start = monotonic_time();
    EXPECT_FALSE(opened.port->read(50ms, Wake::OnByte));
    EXPECT_GE(monotonic_time() - start, 50ms);
    EXPECT_FALSE(opened.port->read(60s, Wake::OnByteOrKey));
    EXPECT_LT(monotonic_time() - start, 30s);
}

TEST_F(LinuxSerialTest, AnUnpluggedAdapterTimesOutWithoutSpinning) {
    const OpenedPort opened = ports.open(1, {});
    // Closing the far end hangs up the line. Reads and polls on it then return at once, so a plain
    // retry loop would burn processor time until the timeout.
    far_end = FileDescriptor();
    const Duration start = monotonic_time();
    const std::clock_t processor_start = std::clock();
    EXPECT_FALSE(opened.port->read(300ms, Wake::OnByteOrKey));
    EXPECT_GE(monotonic_time() - start, 300ms);
    // std::clock() counts processor time, not elapsed time: the limit is about 33 ms of work
    // during a wait of 300 ms.
    EXPECT_LT(std::clock() - processor_start, CLOCKS_PER_SEC / 30);
    EXPECT_FALSE(opened.port->write(0xAA));
}

TEST(LinuxPrinters, AppendsToWhatIsThereAndCreatesNothing) {
    const ScratchDirectory machine;
    StubConsole console;
    LinuxPrinters printers(machine.path(), console);
    EXPECT_FALSE(printers.open(0));
    EXPECT_FALSE(exists(machine / "prn1"));
    machine.write("prn1", "first ");
    const auto printer = printers.open(0);
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->write("second"));
    EXPECT_EQ(machine.read("prn1"), "first second");

    ASSERT_EQ(mkfifo((machine / "prn2").c_str(), 0600), 0);
    EXPECT_FALSE(printers.open(1));  // nobody reads it, and that must not hang
}

TEST(LinuxPrinters, TheReaderOfAFifoSeesEachPrintEnd) {
    const ScratchDirectory machine;
    ASSERT_EQ(mkfifo((machine / "prn2").c_str(), 0600), 0);
    // The reader has to exist before the printer is opened, and O_NONBLOCK lets it open without
    // waiting for a writer.
    const FileDescriptor paper(open((machine / "prn2").c_str(), O_RDONLY | O_NONBLOCK));
    // Tells three states apart: text that has arrived, "(waiting)" when a writer has the FIFO open
    // but it is empty, and an empty string when no writer is left.
    const auto take = [&] {
        char buffer[64];
        const ssize_t count = read(paper.get(), buffer, sizeof buffer);
        return count < 0 ? std::string("(waiting)") : std::string(buffer, count);
    };
    StubConsole console;
    LinuxPrinters printers(machine.path(), console);

    auto printer = printers.open(1);
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->write("page 1, "));
    EXPECT_TRUE(printer->write("page 2"));
    EXPECT_EQ(take(), "page 1, page 2");
    EXPECT_EQ(take(), "(waiting)");
    printer.reset();
    EXPECT_EQ(take(), "");  // the end of the print

    printer = printers.open(1);
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->write("next"));
    printer.reset();
    EXPECT_EQ(take(), "next");
    EXPECT_EQ(take(), "");
}

TEST(LinuxPrinters, ShowsTheScreenWhileAPrinterKeepsItWaiting) {
    const ScratchDirectory machine;
    ASSERT_EQ(mkfifo((machine / "prn1").c_str(), 0600), 0);
    const FileDescriptor paper(open((machine / "prn1").c_str(), O_RDONLY | O_NONBLOCK));
    StubConsole console;
    LinuxPrinters printers(machine.path(), console);
    const auto printer = printers.open(0);
    ASSERT_TRUE(printer);

    // This is 262144 bytes against the usual 65536 of a Linux FIFO, so the write has to wait for
    // the thread, which starts reading after 100 ms.
    const std::string page(1 << 18, 'x');  // more than the FIFO holds
    std::size_t printed = 0;
    std::thread slow_printer([&] {
        std::this_thread::sleep_for(100ms);
        while (printed < page.size()) {
            pollfd input[] = {{paper.get(), POLLIN}};
            // If nothing arrives for a second, the read below gets no data and ends the loop, so
            // join() cannot hang after a failed write.
            poll(input, 1, 1000);
            char buffer[4096];
            const ssize_t count = read(paper.get(), buffer, sizeof buffer);
            if (count <= 0) break;
            printed += static_cast<std::size_t>(count);
        }
    });
    EXPECT_TRUE(printer->write(page));
    slow_printer.join();
    EXPECT_EQ(printed, page.size());
    EXPECT_GT(console.flushes, 0);
}

TEST(AlsaSpeaker, WithoutASoundDeviceANoteTakesItsTimeAndSaysNothing) {
    // An empty configuration defines no sound devices, so the test behaves the same on a host that
    // has one.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    StubConsole console;
    AlsaSpeaker speaker(console);
    // The ALSA library reports its errors on stderr by default, which would spoil the screen; the
    // capture shows that nothing gets through.
    testing::internal::CaptureStderr();
    const Duration start = monotonic_time();
    speaker.play(2000, 80ms);
    EXPECT_GE(monotonic_time() - start, 80ms);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace tq83rd
