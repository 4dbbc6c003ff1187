#pragma once
// The save record and its MS-NRBF codec. Standard library only: the fuzzer
// builds PLayerData.cpp on its own.
//
// File layout (L = byte length of the library name, the file is 477 + L bytes):
//   0        header record: 00, root id 1, header id -1, version 1.0
//   17       library record: 0C, library id 2, length-prefixed library name
//   23 + L   class record: 05, object id 1, "PLayerData", member count 31,
//            the 31 length-prefixed member names, 31 type bytes 0 (primitive),
//            31 type-info bytes 8 (Int32), library id 2
//   352 + L  the 31 member values, int32 little-endian
//   476 + L  end record: 0B
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The members and their order are the file format; a new record is all 0.
struct PLayerData {
    int32_t Coins = 0;
    int32_t BossDead1 = 0, BossDead2 = 0, BossDead3 = 0;
    int32_t level1 = 0, level2 = 0, level3 = 0, level4 = 0, level5 = 0,
            level6 = 0, level7 = 0, level8 = 0, level9 = 0;
    int32_t level1B = 0, level2B = 0, level3B = 0, level4B = 0, level5B = 0,
            level6B = 0, level7B = 0, level8B = 0, level9B = 0;
    int32_t level1C = 0, level2C = 0, level3C = 0, level4C = 0, level5C = 0,
            level6C = 0, level7C = 0, level8C = 0, level9C = 0;

    static constexpr std::size_t kMemberCount = 31;

    // Member i in file order; throws std::out_of_range past the last one.
    int32_t& operator[](std::size_t i);
    int32_t operator[](std::size_t i) const;

    bool operator==(const PLayerData&) const = default;
};

struct PLayerDataMember {
    std::string_view name;
    int32_t PLayerData::*field;
};

// Name and field of every member, in file order. The macro keeps each name
// string tied to the member it names.
#define TI_MEMBER(m) PLayerDataMember{#m, &PLayerData::m}
inline constexpr std::array<PLayerDataMember, PLayerData::kMemberCount> kPLayerDataMembers{{
    TI_MEMBER(Coins), TI_MEMBER(BossDead1), TI_MEMBER(BossDead2), TI_MEMBER(BossDead3),
    TI_MEMBER(level1), TI_MEMBER(level2), TI_MEMBER(level3), TI_MEMBER(level4), TI_MEMBER(level5),
    TI_MEMBER(level6), TI_MEMBER(level7), TI_MEMBER(level8), TI_MEMBER(level9),
    TI_MEMBER(level1B), TI_MEMBER(level2B), TI_MEMBER(level3B), TI_MEMBER(level4B), TI_MEMBER(level5B),
    TI_MEMBER(level6B), TI_MEMBER(level7B), TI_MEMBER(level8B), TI_MEMBER(level9B),
    TI_MEMBER(level1C), TI_MEMBER(level2C), TI_MEMBER(level3C), TI_MEMBER(level4C), TI_MEMBER(level5C),
    TI_MEMBER(level6C), TI_MEMBER(level7C), TI_MEMBER(level8C), TI_MEMBER(level9C),
}};
#undef TI_MEMBER

// Position of the member with exactly this name (case-sensitive).
std::optional<std::size_t> memberIndexOf(std::string_view name);

// The bytes of the file. The library name must not be empty; names of 128
// bytes or more get a multi-byte length prefix.
std::vector<uint8_t> writeSaveRecord(const PLayerData& data, std::string_view libraryName = "ThreeIsles");

enum class SaveRecordPart { Header, Library, Class, MemberValues, End };

struct SaveReadError {
    SaveRecordPart record = SaveRecordPart::Header;
    std::size_t offset = 0;  // first byte of the field that was refused
    std::string reason;
};

// "class record, byte 45: ..." for logs and the command line.
std::string describe(const SaveReadError& error);

struct SaveReadResult {
    std::optional<PLayerData> data;  // set exactly when the bytes were accepted
    std::string libraryName;         // as read; empty unless accepted
    SaveReadError error;             // meaningful only when data is empty

    explicit operator bool() const { return data.has_value(); }
};

// Accepts exactly the layout above, with any library name (empty too), and
// length prefixes of up to five bytes by the 7-bit rule (a longer form of the
// same length is accepted too). The header's four integers, the object id and
// both library ids are not interpreted, nor anything after the end record:
// the stream ends there. Everything else is refused.
SaveReadResult readSaveRecord(std::span<const uint8_t> bytes);
