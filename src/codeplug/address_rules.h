#pragma once

// What keeps the address table consistent. `index` names a record, counting from 0.

#include <string>

#include "codeplug/address_class.h"
#include "codeplug/settings.h"

namespace tq83rd {

inline constexpr int HIGHEST_FRAME = 127;
inline constexpr char DEFAULT_BATTERY_CYCLE[] = "4";

// The address is neither empty nor zero.
[[nodiscard]] bool is_in_use(const AddressRecord& record);
[[nodiscard]] bool holds_placeholder(const AddressRecord& record);
[[nodiscard]] bool receives_maildrop(const AddressRecord& record);

// The class of a record's address, given that only the first record of a pair may hold a long one.
[[nodiscard]] AddressClass classify_record(const AddressTable& table, int index);

[[nodiscard]] bool has_invalid_address(const AddressTable& table);
// True when no two addresses in use are the same.
[[nodiscard]] bool verify_unique_addresses(const AddressTable& table);

// Type '6' allows no blank record, other than the second one of a long address.
[[nodiscard]] bool has_blank_address(const AddressTable& table);
// Gives each such record, and each that holds a placeholder, the placeholder of its own place.
void fill_blank_addresses(AddressTable& table);

// Lowers every line-width code above 20, the highest that a pager knows.
void clamp_line_widths(AddressTable& table);

// Empties the record and takes its topics out of the pool.
void reset_address_record(Settings& settings, int index);
// Gives working values to whatever is not set, and zeroes the scrambling keys.
void normalize_address_record(Settings& settings, int index);
// Makes the address a Group maildrop address.
void apply_maildrop_defaults(Settings& settings, int index);

// Duplicate detection and what depends on it need one of addresses 1 to 4.
void drop_duplicate_detection_without_addresses(Settings& settings);

// The frame that goes with an address. The three addresses above address 1 share its frame.
[[nodiscard]] std::string derived_frame(const AddressTable& table, int index);
// Stores the derived frame, which a Group address never shares, and the default battery cycle.
void derive_address_frame(AddressTable& table, int index);
// Gives address 1's frame to an address that shares it, and leaves any other alone.
void align_frame_to_first_address(AddressTable& table, int index);

// The address as it is quoted to a paging operator, such as "G0001236" or "0784Y0001236".
[[nodiscard]] std::string address_code_line(const AddressTable& table, int index);

// Type '5' keeps its Message Type in two members; the values are places in its choice list.
enum class MessageTypeChoice { Personal, Maildrop, Both, Disabled, NotSet };

[[nodiscard]] MessageTypeChoice map_message_type_to_choice(const AddressRecord& record);
void map_choice_to_message_type(AddressRecord& record, MessageTypeChoice choice);

}  // namespace tq83rd
