// What a transfer refuses, asks and leaves loaded.

#include "codeplug/topic_pool.h"
#include "link/link_bench.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using sim::Bytes;
using sim::Condition;
using sim::pager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A bench on which a pager has been read and its configuration edited.
struct EditedBench : LinkBench {
    // Leaves the pager that was read in the box. Tests that need another one insert it afterwards,
    // so the settings then belong to a different pager than the one attached.
    explicit EditedBench(const sim::Pager& source) : LinkBench(source) {
        EXPECT_EQ(read(), MessageCode::None);
        settings.misc.inventory_number = "EDITED";
    }

    void expect_refusal(MessageCode expected) { expect_stop(expected, box.pager().memory); }

    // Nothing of the configuration changes, and the pager is left holding this memory and without
    // its clock set.
    void expect_stop(MessageCode expected, const Bytes& memory) {
        // Copied here and not in the constructor, so edits made by a test before this call count
        // as part of the configuration to be kept.
        const Settings settings_before = settings;
        EXPECT_EQ(program(), expected);
        EXPECT_TRUE(settings == settings_before);
        EXPECT_EQ(box.pager().memory, memory);
        // The clock is the last thing a programming writes, so an empty one shows that it did not
        // run to its end.
        EXPECT_THAT(box.pager().clock, IsEmpty());
    }
};

TEST(Transfer, AFailedReadUnloadsAndAFailedProgrammingDoesNot) {
    const struct {
        Condition condition;
        SerialError port_error;
        MessageCode code;
        const char* text;
    } cases[] = {
        {Condition::Bad, SerialError::None, MessageCode::BadPagerData, "BAD pager data"},
        {Condition::DownloadDisabled, SerialError::None, MessageCode::DownloadDisabled, "disabled"},
        {Condition::Programmed, SerialError::InUse, MessageCode::SerialPortInUse, "in use"},
    };
    for (const auto& test : cases) {
        EditedBench bench(pager('1'));
        // Set by hand so that the failed read below has something to clear.
        bench.settings.pager_unprogrammed = true;
        bench.box.pager().condition = test.condition;
        bench.pc.com[0].error = test.port_error;
        // One answer for the programming and one for the read. F2 does not start these over: each
        // transfer shows its box once and returns the code.
        bench.answer(test.text, KEY_F2).answer(test.text, KEY_F2);
        bench.expect_refusal(test.code);
        EXPECT_EQ(bench.read(), test.code);
        EXPECT_EQ(bench.settings.pager_type, PagerType::None);
        EXPECT_FALSE(bench.settings.pager_unprogrammed);
    }
}

TEST(Transfer, StrangeAnswersAreNamed) {
    LinkBench bench(pager('3'));
    bench.answer("Unknown pager type.").answer("Unknown pager type.");
    EXPECT_EQ(bench.read(), MessageCode::UnknownPagerType);
    EXPECT_EQ(bench.program(), MessageCode::UnknownPagerType);

    bench.box.insert(pager('0'));
    // Wake-up, packet and a 21-byte answer make 31 bytes; the next wake-up and packet and one more
    // byte bring the count to 42.
    bench.box.corrupt_sent_byte(2 + 8 + 21 + 2 + 8 + 1, 0x42);  // the control write's acceptance
    bench.answer("out of sync");
    EXPECT_EQ(bench.read(), MessageCode::OutOfSync);
}

// Other failed reads unload the settings, but one that stops at the password must not. The
// settings come from a type 5 and the locked pager is of another type, so anything taken over from
// it would show in the comparison.
TEST(Transfer, ACancelledOrWrongPasswordLeavesTheConfigurationLoaded) {
    for (const char type : {'1', '6'}) {
        EditedBench bench(pager('5'));
        const Settings before = bench.settings;
        bench.box.insert(pager(type).with_password("SECRET"));
        // F5 does not send the entry, since the password box is still there afterwards, and F10
        // then cancels it. The box must not have been sent a password at all.
        bench.pc.type("secret").press(KEY_F5).expect(ShowsText("Password;")).press(KEY_F10);
        EXPECT_EQ(bench.read(), MessageCode::WrongPassword);
        EXPECT_THAT(bench.box.passwords(), IsEmpty());

        bench.pc.type("wrong").press(KEY_ENTER);
        bench.answer("You have  7 times left", KEY_F2);
        EXPECT_EQ(bench.read(), MessageCode::WrongPassword);
        // Matters for type 6, whose session would otherwise stay open after the refusal.
        EXPECT_FALSE(bench.box.session_open());
        EXPECT_TRUE(bench.settings == before);
    }
}

TEST(Transfer, APasswordThatIsOnlyWantedLaterIsAskedForThen) {
    LinkBench bench(pager('0'));
    // Wake-ups count from 0, so the first exchange still meets an open pager and the password is
    // first wanted at the second.
    bench.box.swap_at_wake_up(1, pager('0').with_password("SECRET"));
    bench.pc.type("secret").then([&] { bench.pc.time += 5s; }).press(KEY_ENTER);
    EXPECT_EQ(bench.read(), MessageCode::None);
    // The user types it once, but it goes out twice: what was entered is kept and sent again
    // without another question.
    EXPECT_EQ(bench.box.passwords().size(), 2U);
}

TEST(Transfer, TheCharacterRomAndFirmwareAreTakenFromThePager) {
    // The letter alone does not decide: T3 differs from T1 and T2, while H1 falls in with them.
    const std::pair<const char*, CgromKind> roms[] = {
        {"T1", CgromKind::Thai},    {"T2", CgromKind::Thai},       {"T3", CgromKind::Traditional},
        {"H1", CgromKind::Thai},    {"P1", CgromKind::Simplified}, {"E1", CgromKind::European},
        {"V1", CgromKind::Standard}};
    LinkBench bench(pager('0'));
    for (const auto& [identifier, kind] : roms) {
        bench.box.pager().character_rom = identifier;
        ASSERT_EQ(bench.read(), MessageCode::None);
        EXPECT_EQ(bench.settings.cgrom_kind, kind) << identifier;
    }
    bench.box.insert(pager('0').with_firmware(" R0999"));
    ASSERT_EQ(bench.read(), MessageCode::None);
    EXPECT_EQ(bench.settings.firmware, Firmware::Other);

    // Such a pager is found to be unprogrammed only by the read itself. The ROM and firmware it
    // names must be kept all the same, and the prompts follow the ROM.
    bench.box.insert(
        pager('5').with_character_rom("P1").with_condition(Condition::UnprogrammedUntilRead));
    bench.answer("Pager is unprogrammed");
    ASSERT_EQ(bench.read(), MessageCode::None);
    EXPECT_EQ(bench.settings.firmware, Firmware::R0200);
    EXPECT_EQ(bench.settings.prompts.charset_choice, CHARSET_SIMPLIFIED);
}

// The boxes are notices, not failures: the topics go, the rest is loaded and the read returns
// None.
TEST(Transfer, TopicsThatHadToBeDeletedAreReported) {
    LinkBench bench(pager('1').with_bytes(272, {101, 101}));
    bench.answer("All Selective Topics will be DELETED.");
    EXPECT_EQ(bench.read(), MessageCode::None);

    bench.box.insert(pager('6').with_bytes(272, Bytes(16, 255)).with_bytes(556, {0x94}));
    bench.answer("Some topics were DELETED");
    EXPECT_EQ(bench.read(), MessageCode::None);
    EXPECT_EQ(bench.settings.address_table[1].topic_blocks, 1);
}

// Checked before the port is opened. The faults also show their order: an unsupported CGROM is
// named although duplicates are still there, and an invalid address is named ahead of the CGROM.
TEST(Transfer, AFaultyConfigurationNeverReachesThePort) {
    EditedBench bench(pager('0'));
    bench.settings.address_table[2].decimal_address = "0037137";
    bench.answer("Duplicate codes exist.");
    bench.expect_refusal(MessageCode::DuplicateAddresses);
    bench.settings.cgrom_kind = CgromKind::Unsupported;
    bench.answer("contains a CGROM");
    bench.expect_refusal(MessageCode::UnsupportedCgrom);
    bench.settings.address_table[2].decimal_address = "2000000";
    bench.answer("Invalid address code.");
    bench.expect_refusal(MessageCode::InvalidAddress);
    // The one opening is that of the read in the constructor.
    EXPECT_EQ(bench.pc.com[0].times_opened, 1);
}

TEST(Transfer, AnotherTypeIsRefusedAtEveryWakeUp) {
    // No address is marked as changed, so the packet for keys falls away, and a type 0 is
    // programmed with nine wake-ups instead of ten. At each of them the pager may have been
    // exchanged, so each must check the type before anything is written, down to the clock.
    for (std::size_t wake_up = 0; wake_up < 9; ++wake_up) {
        EditedBench bench(pager('0'));
        bench.box.swap_at_wake_up(wake_up, pager('1'));
        bench.answer("does not match current");
        EXPECT_EQ(bench.program(), MessageCode::PagerTypeMismatch) << wake_up;
        EXPECT_EQ(bench.box.pager().memory, pager('1').memory);
        EXPECT_EQ(bench.settings.pager_type, PagerType::Type0);
    }
}

TEST(Transfer, APagerSwappedAtARetryIsRefusedOrReadAfresh) {
    EditedBench bench(pager('6'));
    bench.box.fall_silent_after(1500);
    // Queued ahead of the answer, so the exchange happens while the failure is on the screen and
    // before F2 starts the retry.
    bench.pc.then([&] {
        bench.box.recover();
        bench.box.insert(pager('5'));
    });
    bench.answer("not responding", KEY_F2).answer("does not match current");
    EXPECT_EQ(bench.program(), MessageCode::PagerTypeMismatch);
    EXPECT_EQ(bench.box.pager().memory, pager('5').memory);

    // A read takes the new pager from the start: nothing that the first one was sent counts.
    LinkBench reading(pager('0'));
    reading.box.fall_silent_after(200);  // in the image
    reading.pc.then([&] {
        reading.box.recover();
        reading.box.insert(pager('1').with_password("SECRET"));
        // Drops the record of the first pager, so that the log below shows the retry alone. It
        // must begin with the first packet of a read and include the control write, which only the
        // old pager had been sent.
        reading.box.clear_records();
    });
    reading.answer("not responding", KEY_F2);
    reading.pc.type("secret").press(KEY_ENTER);
    EXPECT_EQ(reading.read(), MessageCode::None);
    EXPECT_THAT(reading.box.log(),
                ElementsAre("wake", "03 01 0D 00 00 00 03 00", "wake", "00 03 00 00 00 00 00 01",
                            "wake", "4E 01 0D 00 00 00 03 00"));
    EXPECT_EQ(reading.settings.pager_type, PagerType::Type1);
}

// A port held while its adapter was pulled out would never reach the adapter once it is back.
TEST(Transfer, ARetryOpensThePortAfresh) {
    EditedBench bench(pager('1'));
    bench.box.fall_silent_after(1500);
    Duration first_shown{};
    bench.pc.then([&] {
        first_shown = bench.pc.time;
        // From now on opening the port fails. A retry that went on using the port it already held
        // would not notice.
        bench.pc.com[0].error = SerialError::NoUart;
    });
    bench.answer("not responding", KEY_F2);
    bench.pc.then([&] {
        // Without a port the retry must fail at once. Waiting for an answer would have moved the
        // time on.
        EXPECT_EQ(bench.pc.time, first_shown);  // no pager can answer without a port
        bench.pc.com[0].error = SerialError::None;
        bench.box.recover();
    });
    bench.answer("not responding", KEY_F2);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_THAT(bench.box.pager().clock, Not(IsEmpty()));
}

TEST(Transfer, AnAbortedTypeQueryEndsTheTransfer) {
    EditedBench bench(pager('0'));
    // Two presses, since a single Esc does not end a wake-up.
    bench.pc.press_after(0s, KEY_ESC).press(KEY_ESC);
    bench.answer("Escape key is pressed.");
    bench.expect_refusal(MessageCode::EscapePressed);
    EXPECT_THAT(bench.box.log(), IsEmpty());
}

TEST(Transfer, ANewerVersionMustBeConfirmedAndLeavesNoSessionToTrust) {
    // 0x35 stands for version 3.5, one digit in each half of the byte. A completed programming
    // leaves 0x34, which is 3.4.
    EditedBench bench(pager('6').with_bytes(500, {0x35}));
    bench.answer("older than the version");
    bench.expect_refusal(MessageCode::ConfirmOlderVersion);

    // A session remembered from the pager just declined would let this one pass without its type
    // being looked at, so the mismatch has to be reported.
    bench.box.insert(pager('5'));
    bench.answer("does not match current");
    bench.expect_refusal(MessageCode::PagerTypeMismatch);

    bench.box.insert(pager('6'));
    // The warning comes although this pager does not carry the newer version: it goes by the
    // version stored in the settings when they were read.
    bench.answer("older than the version", KEY_F2);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_THAT(bench.memory(500, 1), ElementsAre(0x34));
}

TEST(Transfer, BlankAddressesOfType6AreFilledWhenConfirmed) {
    EditedBench bench(pager('6'));
    AddressTable& table = bench.settings.address_table;
    table[2] = table[3] = table[5] = {};
    // A long address takes up two records, so the empty one behind it is no gap and must not be
    // filled.
    table[4].decimal_address = "003000000";  // long, so the next record stays empty
    table[0].line_width = 26;
    bench.answer("No blank addresses are allowed");
    bench.expect_refusal(MessageCode::ConfirmBlankAddresses);

    bench.answer("No blank addresses are allowed", KEY_F2);
    EXPECT_EQ(bench.program(), MessageCode::None);
    // The two gaps get different addresses, 22 and 23 in the low byte, so that filling them does
    // not create duplicates.
    EXPECT_THAT(bench.memory(723, 6), ElementsAre(0x22, 0x78, 0x9F, 0x23, 0x78, 0x9F));
    EXPECT_THAT(bench.memory(677, 2), ElementsAre(0x3F, 0x3F));
    EXPECT_EQ(table[5].decimal_address, "");
    // The width is cut to 20 by the programming that went through. After the declined one it still
    // had to be 26, as the comparison in expect_refusal() covers it.
    EXPECT_EQ(table[0].line_width, 20);
}

TEST(Transfer, PromptsAndCannedMessagesMustSuitTheCharacterRom) {
    EditedBench bench(pager('0').with_character_rom("T3"));
    FeatureSettings& features = bench.settings.features;
    bench.settings.prompts = {.charset_choice = CHARSET_THAI, .greeting_text = "HELLO"};
    features.regular_canned_messages = true;
    features.canned_start_address = features.canned_end_address = "7821";
    bench.answer("required CGROM");
    bench.expect_refusal(MessageCode::ConfirmEnglishPrompts);
    // The first question is accepted and the second declined. The change to English prompts must
    // then be undone as well, since expect_refusal() wants the settings as they were.
    bench.answer("required CGROM", KEY_F2).answer("Invalid Canned Message");
    bench.expect_refusal(MessageCode::ConfirmDefaultCannedRange);

    bench.answer("required CGROM", KEY_F2).answer("Invalid Canned Message", KEY_F2);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_EQ(bench.settings.prompts.charset_choice, CHARSET_ENGLISH);
    // The greeting written for the Thai set goes along with it and is replaced by the default.
    EXPECT_EQ(bench.memory(229, 8), bytes_of("QUARNELL"));
    // Start and end of the range, two bytes each: 3321 to 3F7E.
    EXPECT_THAT(bench.memory(552, 4), ElementsAre(0x33, 0x21, 0x3F, 0x7E));

    // The range that was just put right for the other ROM does not suit this one, so the question
    // comes again. The default here is 7821 to 7D47.
    bench.box.insert(pager('0').with_character_rom("P1"));
    features.ideo_numeric_canned = IDEO_CANNED_TWO_DIGITS;
    bench.answer("Invalid Canned Message", KEY_F2);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_EQ(bench.settings.prompts.charset_choice, CHARSET_SIMPLIFIED);
    EXPECT_EQ(features.ideo_numeric_canned, IDEO_CANNED_EXTENDED);
    EXPECT_THAT(bench.memory(552, 4), ElementsAre(0x78, 0x21, 0x7D, 0x47));
}

// The pager in the box is usually the wrong one, and the configuration waits for the right one:
// whatever the pager has named of itself before the programming stops, nothing of it stays.
TEST(Transfer, AStoppedProgrammingLeavesTheConfigurationAsItWas) {
    const sim::Pager traditional = pager('5').with_character_rom("T3");
    const sim::Pager locked = traditional.with_password("SECRET");
    // These helpers return the action that queues the user's answers. They capture their argument
    // by value, because the action runs long after the helper has returned.
    const auto declined = [](const char* warning) {
        return [warning](EditedBench& bench) { bench.answer(warning, KEY_ESC); };
    };
    const auto silent_after = [](std::size_t bytes) {
        return [bytes](EditedBench& bench) {
            bench.box.fall_silent_after(bytes);
            bench.answer("not responding", KEY_ESC);
        };
    };
    // The pager gives up the exchange while the password is typed.
    const auto wrong_password = [](EditedBench& bench) {
        bench.pc.expect(ShowsText("Password;")).type("wrong");
        // Five seconds go by between typing and Enter.
        bench.pc.then([&bench] { bench.pc.time += 5s; }).press(KEY_ENTER);
        bench.answer("You have  7 times left");
    };
    const auto no_serial_number = [](EditedBench& bench) {
        // Enter closes the notice, and Esc then declines to give a serial number.
        bench.answer("Pager is unprogrammed").pc.press(KEY_ESC);
        bench.answer("Escape key is pressed.");
    };
    const struct {
        const char* name;
        sim::Pager attached;
        // Wake-ups count from 0. For a type 5 they belong to the type query, the information, the
        // control write and the read, so 3 is the read.
        int swapped_at_wake_up;  // -1: in the box from the start
        std::function<void(EditedBench&)> stop;
        MessageCode code;
    } cases[] = {
        {"declined prompts", traditional, -1, declined("required CGROM"),
         MessageCode::ConfirmEnglishPrompts},
        {"declined canned range", traditional, -1,
         [](EditedBench& bench) {
             FeatureSettings& features = bench.settings.features;
             features.regular_canned_messages = true;
             features.canned_start_address = features.canned_end_address = "7821";
             bench.answer("required CGROM", KEY_F2).answer("Invalid Canned Message", KEY_ESC);
         },
         MessageCode::ConfirmDefaultCannedRange},
        {"declined version", pager('5').with_character_rom("P1"), -1,
         [&](EditedBench& bench) {
             bench.settings.pager_stored_version_major = 3;  // by a later revision
             bench.settings.pager_stored_version_minor = 5;
             declined("older than the version")(bench);
         },
         MessageCode::ConfirmOlderVersion},
        // The read itself is the first to want the password.
        {"password cancelled at the read", locked, 3,
         [](EditedBench& bench) { bench.pc.expect(ShowsText("Password;")).press(KEY_F10); },
         MessageCode::WrongPassword},
        {"wrong password at the read", locked, 3, wrong_password, MessageCode::WrongPassword},
        {"serial number not given", traditional.with_condition(Condition::UnprogrammedUntilRead),
         -1, no_serial_number, MessageCode::EscapePressed},
        // The 68th byte from the box is the last of the answer.
        {"line cut just after the answer", traditional, -1, silent_after(68),
         MessageCode::PagerNotResponding},
        {"image refused", traditional, -1,
         [](EditedBench& bench) {
             bench.box.refuse_block(1);  // the one after the control byte
             // The refusal comes after the switch to English prompts was accepted, so that change
             // has to be taken back too.
             bench.answer("required CGROM", KEY_F2).answer("Bad checksum", KEY_ESC);
         },
         MessageCode::BadChecksum},
        // Stopped before the pager named its ROM.
        {"line cut in the answer", traditional, -1, silent_after(67),
         MessageCode::PagerNotResponding},
        {"wrong password before the read", locked, -1, wrong_password, MessageCode::WrongPassword},
        // A blank pager owns up at the control write, before the read.
        {"serial number of a blank pager not given", traditional.blank(), -1, no_serial_number,
         MessageCode::EscapePressed},
        {"pager of another type", pager('1').with_character_rom("T3"), -1,
         [](EditedBench& bench) { bench.answer("does not match current"); },
         MessageCode::PagerTypeMismatch},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Loaded from a pager with another ROM than the attached ones, so that a ROM, prompt or
        // greeting taken over from them would differ from what was there.
        EditedBench bench(pager('5').with_character_rom("T1"));
        bench.settings.prompts.charset_choice = CHARSET_THAI;
        bench.settings.prompts.greeting_text = "SAWASDEE";
        if (each.swapped_at_wake_up < 0) {
            bench.box.insert(each.attached);
        } else {
            bench.box.swap_at_wake_up(each.swapped_at_wake_up, each.attached);
        }
        // Must come before expect_stop(): it queues the answers, and in some cases edits the
        // settings, and those edits belong to the state that has to be kept.
        each.stop(bench);
        bench.expect_stop(each.code, each.attached.memory);
    }
}

// Prompts that go over to the simplified set get its greeting, unless they were written for it,
// also when a programming first stopped at that pager.
TEST(Transfer, ASimplifiedRomReplacesAGreetingWrittenForAnotherSet) {
    const sim::Pager simplified = pager('5').with_character_rom("P1");
    const struct {
        const char* name;
        std::function<void(EditedBench&)> stop;  // none: the first programming goes through
    } cases[] = {
        {"programmed at once", nullptr},
        {"after a line cut just after the answer",
         [](EditedBench& bench) {
             bench.box.fall_silent_after(68);
             bench.answer("not responding", KEY_ESC);
             EXPECT_EQ(bench.program(), MessageCode::PagerNotResponding);
             bench.box.recover();
         }},
        {"after a declined version",
         [](EditedBench& bench) {
             bench.settings.pager_stored_version_major = 3;  // by a later revision
             bench.settings.pager_stored_version_minor = 5;
             bench.answer("older than the version", KEY_ESC);
             EXPECT_EQ(bench.program(), MessageCode::ConfirmOlderVersion);
             bench.answer("older than the version", KEY_F2);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EditedBench bench(pager('5').with_character_rom("T1"));
        bench.settings.prompts.charset_choice = CHARSET_THAI;
        bench.settings.prompts.greeting_text = "SAWASDEE";
        bench.box.insert(simplified);
        if (each.stop) {
            each.stop(bench);
            // The stopped run must not have taken over the pager's ROM.
            ASSERT_EQ(bench.settings.cgrom_kind, CgromKind::Thai);
        }
        EXPECT_EQ(bench.program(), MessageCode::None);
        EXPECT_EQ(bench.settings.prompts.charset_choice, CHARSET_SIMPLIFIED);
        EXPECT_EQ(bench.settings.prompts.greeting_text, "QUARNELL");
        EXPECT_EQ(bench.memory(229, 8), bytes_of("QUARNELL"));
    }

    // Here the settings were read from the simplified pager itself, so the greeting was written
    // for its set and stays.
    EditedBench bench(simplified);
    bench.settings.prompts.greeting_text = "NIHAO";
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_EQ(bench.memory(229, 5), bytes_of("NIHAO"));
}

TEST(Transfer, MoreTopicsThanTheAttachedPagerHoldsAreRefused) {
    EditedBench bench(pager('0').with_firmware(" R0200"));
    bench.settings.more_features.auto_message_preview = false;
    for (int topic = 0; topic < 65; ++topic) {  // two bytes each
        ASSERT_EQ(store_topic(bench.settings, 0, topic, 1000 + topic), MessageCode::None);
    }
    bench.box.insert(pager('0').with_firmware(" R0101"));
    // F2 does not help here: the topics still do not fit, and the transfer ends.
    bench.answer("now insufficient", KEY_F2);
    bench.expect_refusal(MessageCode::TopicMemoryInsufficient);

    // The 65 topics take 130 bytes and this firmware holds 129. With one topic less they take 128
    // and fit.
    delete_topic(bench.settings, 0, 0);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_EQ(bench.settings.topic_pool.capacity, 129);
}

TEST(Transfer, OnlyAConfirmedSerialNumberIsWritten) {
    EditedBench bench(pager('0'));
    bench.box.insert(pager('0').blank());
    // Both keys must drop the half-typed number and write nothing, though the notice before it was
    // confirmed.
    for (const KeyCode cancel : {KEY_ESC, KEY_F10}) {
        bench.answer("Pager is unprogrammed").pc.type("12").press(cancel);
        bench.answer("Escape key is pressed.");
        bench.expect_refusal(MessageCode::EscapePressed);
    }
    // F3 clears the entry, so the 12 typed first does not end up in the pager as 12345.
    bench.answer("Pager is unprogrammed").pc.type("12").press(KEY_F3).type("345").press(KEY_ENTER);
    EXPECT_EQ(bench.program(), MessageCode::None);
    EXPECT_EQ(bench.memory(28, 10), bytes_of("345       "));
}

// A write broken off after the type byte was spoilt leaves 0xFF there, and in the image read
// from the pager. The next programming must end as it would on a pager that was never spoilt.
TEST(Transfer, AHalfWrittenPagerIsWholeAgainAfterTheNextProgramming) {
    for (const char type : {'0', '1'}) {
        // The two settings lead to different packets: with every address changed the image goes
        // over in one, otherwise in parts. Each way has to put the type byte right.
        for (const bool whole_image : {false, true}) {
            SCOPED_TRACE(testing::Message() << type << " whole image " << whole_image);
            // Programmed in the same way as the spoilt one, so that the whole memories can be
            // compared and not the type byte alone.
            EditedBench intact(pager(type));
            EditedBench spoilt(pager(type).with_bytes(1, {0xFF}));
            for (EditedBench* bench : {&intact, &spoilt}) {
                for (AddressRecord& record : bench->settings.address_table) {
                    record.changed = whole_image;
                }
                ASSERT_EQ(bench->program(), MessageCode::None);
            }
            EXPECT_EQ(spoilt.memory(1, 1), Bytes{static_cast<std::uint8_t>(type)});
            EXPECT_EQ(spoilt.box.pager().memory, intact.box.pager().memory);
        }
    }
}

TEST(Transfer, ACorruptedImageIsAFailure) {
    for (const char type : {'5', '6'}) {
        EditedBench bench(pager(type));
        // In type 5 block 0 is the control byte and the image follows as block 1. Type 6 is sent
        // no control byte, so its image is block 0.
        bench.box.refuse_block(type == '5' ? 1 : 0, sim::Refusal::Corrupted);
        bench.answer("Codeplug is corrupted.");
        bench.expect_refusal(MessageCode::CodeplugCorrupted);
    }
}

}  // namespace
}  // namespace tq83rd
