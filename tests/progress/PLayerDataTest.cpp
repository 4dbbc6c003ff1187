/*
 * Tests the codec that turns the 31 progress counters into a binary save record and back. Files
 * are written with writeSaveRecord, then compared byte by byte with the expected layout, or edited
 * or cut short and given to readSaveRecord. The reader skips over ids but insists on record types,
 * names, member count and member types, and reports the record and byte offset where it stopped.
 * Offsets in the tests are written as a number plus L, the length of the library name, because
 * everything after that name moves with it.
 */
#include "progress/PLayerData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Every member different, with all four bytes of most values different and
// the sign bit set in some, so swapped members or bytes cannot cancel out.
PLayerData distinct() {
    PLayerData d;
    // Unsigned arithmetic wraps instead of overflowing, and an odd multiplier keeps the products
    // different for different i.
    for (std::size_t i = 0; i < PLayerData::kMemberCount; ++i)
        d[i] = static_cast<int32_t>(0x9E3779B9u * static_cast<uint32_t>(i + 1));
    return d;
}

// The member names as the format lists them, built from their pattern rather
// than from the codec's own table.
std::vector<std::string> documentedMemberNames() {
    std::vector<std::string> names{"Coins", "BossDead1", "BossDead2", "BossDead3"};
    // The order is part of the format: all nine levels of one island, then the next suffix.
    for (std::string suffix : {"", "B", "C"})
        for (int n = 1; n <= 9; ++n) names.push_back("level" + std::to_string(n) + suffix);
    return names;
}

// The range from .. from + n has to lie inside b; nothing here checks it, so tests assert the file
// size first where it is in question.
Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + n));
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(SaveRecordCodec, RoundTripsEveryMember) {
    for (const PLayerData& data : {PLayerData{}, distinct()}) {
        SaveReadResult read = readSaveRecord(writeSaveRecord(data));
        ASSERT_TRUE(read) << describe(read.error);
        EXPECT_EQ(*read.data, data);
        // The name written when the caller passes none.
        EXPECT_EQ(read.libraryName, "ThreeIsles");
    }
}

TEST(SaveRecordCodec, ValuesAreSignedLittleEndian) {
    PLayerData data;
    data.Coins = -1;
    data.level9C = INT32_MIN;
    Bytes file = writeSaveRecord(data);
    constexpr std::size_t L = 10;
    // The values start at 352 + L with Coins. level9C is member 30, so it sits 120 bytes further
    // on, at byte 482.
    EXPECT_EQ(slice(file, 352 + L, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(slice(file, 352 + L + 30 * 4, 4), (Bytes{0x00, 0x00, 0x00, 0x80}));
    SaveReadResult read = readSaveRecord(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.data->Coins, -1);
    EXPECT_EQ(read.data->level9C, INT32_MIN);
}

TEST(SaveRecordCodec, WritesTheDocumentedLayout) {
    Bytes names;
    for (const std::string& n : documentedMemberNames()) names = cat({names, {uint8_t(n.size())}, text(n)});
    // 6 bytes for Coins, 3 * 10 for the bosses, 9 * 7 for the first island and 2 * 9 * 8 for the
    // other two, each including its length byte.
    ASSERT_EQ(names.size(), 243u);

    // Two names of different length show that all later parts move with L.
    for (std::string_view library : {"ThreeIsles", "A"}) {
        SCOPED_TRACE(library);
        const std::size_t L = library.size();
        Bytes file = writeSaveRecord(distinct(), library);
        // 22 + (1 + L) + 20 + 243 + 31 + 31 + 4 + 124 + 1, in the order checked below.
        ASSERT_EQ(file.size(), 477 + L);
        EXPECT_EQ(slice(file, 0, 22), (Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00}));
        EXPECT_EQ(slice(file, 22, 1 + L), cat({{uint8_t(L)}, text(library)}));
        // The last four bytes are the member count, 0x1F = 31, low byte first.
        EXPECT_EQ(slice(file, 23 + L, 20),
                  cat({{0x05, 0x01, 0x00, 0x00, 0x00, 0x0A}, text("PLayerData"), {0x1F, 0x00, 0x00, 0x00}}));
        EXPECT_EQ(slice(file, 43 + L, 243), names);
        // Two runs of one byte per member follow the names, first 0 and then 8. Both are checked
        // on reading, as the refusal cases below show.
        EXPECT_EQ(slice(file, 286 + L, 31), Bytes(31, 0));
        EXPECT_EQ(slice(file, 317 + L, 31), Bytes(31, 8));
        EXPECT_EQ(slice(file, 348 + L, 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
        // level5B is member 17 and distinct() multiplies by the index plus one, hence 18.
        uint32_t level5B = 0x9E3779B9u * 18;
        EXPECT_EQ(slice(file, 352 + L + 17 * 4, 4),
                  (Bytes{uint8_t(level5B), uint8_t(level5B >> 8), uint8_t(level5B >> 16), uint8_t(level5B >> 24)}));
        EXPECT_EQ(file.back(), 0x0B);
    }
}

TEST(SaveRecordCodec, LongLibraryNamesGetMultiByteLengthsAndLoad) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // A length is stored seven bits at a time, low bits first, with the top bit set while more
    // bytes follow. 200 = 72 + 1 * 128 becomes 0xC8, 0x01, and 20000 = 32 + 28 * 128 + 1 * 16384
    // takes three bytes. 127 and 128 lie on either side of the step from one byte to two.
    for (const Case& c : {Case{1, {0x01}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{200, {0xC8, 0x01}},
                          Case{20000, {0xA0, 0x9C, 0x01}}}) {
        SCOPED_TRACE(c.length);
        std::string library(c.length, 'x');
        Bytes file = writeSaveRecord(distinct(), library);
        // 476 and not 477, because the prefix, one byte in the usual file, is counted separately
        // here.
        EXPECT_EQ(file.size(), 476 + c.prefix.size() + c.length);
        EXPECT_EQ(slice(file, 22, c.prefix.size()), c.prefix);
        SaveReadResult read = readSaveRecord(file);
        ASSERT_TRUE(read) << describe(read.error);
        EXPECT_EQ(*read.data, distinct());
        EXPECT_EQ(read.libraryName, library);
    }
}

TEST(SaveRecordCodec, EmptyLibraryNameIsNotWritten) {
    // Only writing refuses an empty name; a file that has one is still read, as a case further
    // down shows.
    EXPECT_THROW(writeSaveRecord(PLayerData{}, ""), std::invalid_argument);
}

// Edits of a valid file with library name "ThreeIsles" (L = 10).
constexpr std::size_t L = 10;
using Edit = std::function<void(Bytes&)>;

Edit setByte(std::size_t at, uint8_t value) {
    // Captured by value, since the edit runs after this function has returned. at() throws if the
    // offset lies outside the file.
    return [=](Bytes& b) { b.at(at) = value; };
}
// Replaces erase bytes at the offset with put, so it can change the file's length. With erase at 0
// it only inserts, even at the very end.
Edit splice(std::size_t at, std::size_t erase, Bytes put) {
    return [=](Bytes& b) {
        auto pos = b.begin() + static_cast<std::ptrdiff_t>(at);
        // Erasing invalidates the old iterator, so the one it returns is used for the insertion.
        pos = b.erase(pos, pos + static_cast<std::ptrdiff_t>(erase));
        b.insert(pos, put.begin(), put.end());
    };
}

TEST(SaveRecordCodec, ReadsWhatItDoesNotInterpret) {
    struct Case {
        const char* what;
        Edit edit;
    };
    // Edits that must not matter. The two-byte length 0x8A, 0x00 still means 10 and moves every
    // later byte by one, so the reader has to follow the lengths it finds and not fixed offsets.
    // Reading stops at the end record, and what follows is ignored.
    const Case cases[] = {
        {"another root id", setByte(1, 7)},
        {"another header id", setByte(5, 0)},
        {"another version", setByte(9, 2)},
        {"another library id", setByte(18, 9)},
        {"another object id", setByte(24 + L, 3)},
        {"another library id in the class record", setByte(348 + L, 9)},
        {"class name length in two bytes", splice(28 + L, 1, {0x8A, 0x00})},
        {"empty library name", splice(22, 1 + L, {0x00})},
        {"bytes after the end record", splice(477 + L, 0, {0x0B, 0x00, 'x'})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = writeSaveRecord(distinct());
        c.edit(file);
        SaveReadResult read = readSaveRecord(file);
        ASSERT_TRUE(read) << describe(read.error);
        EXPECT_EQ(*read.data, distinct());
    }
}

TEST(SaveRecordCodec, RefusesEveryOtherShapeAndSaysWhere) {
    struct Case {
        const char* what;
        Edit edit;
        SaveRecordPart record;
        std::size_t offset;
    };
    using P = SaveRecordPart;
    // The offset reported is where the refused item starts, not where the bytes differ: a wrong
    // letter in the class name at 29 + L is reported at its length byte, 28 + L. Swapping the
    // digits of level1 and level2 makes two names wrong, and the first, at 79 + L, is the one
    // reported.
    const Case cases[] = {
        {"header record type", setByte(0, 1), P::Header, 0},
        {"library record type", setByte(17, 11), P::Library, 17},
        {"library name longer than the file", splice(22, 1, {0xFF, 0x7F}), P::Library, 22},
        {"largest length, longer than the file", splice(22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), P::Library, 22},
        {"length prefix of six bytes", splice(22, 1, {0x8A, 0x80, 0x80, 0x80, 0x80, 0x00}), P::Library, 22},
        // Cut to 32 bits this would be 10, the real length.
        {"length prefix beyond 32 bits", splice(22, 1, {0x8A, 0x80, 0x80, 0x80, 0x10}), P::Library, 22},
        {"class record type", setByte(23 + L, 4), P::Class, 23 + L},
        {"class name in another case", setByte(29 + L, 'p'), P::Class, 28 + L},
        {"class name cut by its length", setByte(28 + L, 9), P::Class, 28 + L},
        {"30 members", setByte(39 + L, 30), P::Class, 39 + L},
        {"32 members", setByte(39 + L, 32), P::Class, 39 + L},
        {"member name in another case", setByte(50 + L, 'b'), P::Class, 49 + L},
        {"level1 and level2 swapped",
         [](Bytes& b) { std::swap(b.at(85 + L), b.at(92 + L)); }, P::Class, 79 + L},
        {"member of another type", setByte(286 + L + 5, 1), P::Class, 291 + L},
        {"Int64 member", setByte(317 + L + 30, 9), P::Class, 347 + L},
        {"end record type", setByte(476 + L, 0), P::End, 476 + L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = writeSaveRecord(distinct());
        c.edit(file);
        SaveReadResult read = readSaveRecord(file);
        // Fatal, because the error is only worth checking when the read has failed.
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error.record, c.record) << describe(read.error);
        EXPECT_EQ(read.error.offset, c.offset) << describe(read.error);
        EXPECT_FALSE(read.error.reason.empty());
    }
}

TEST(SaveRecordCodec, EveryCutShortCopyIsUnreadable) {
    const Bytes file = writeSaveRecord(distinct());
    for (std::size_t n = 0; n < file.size(); ++n) {
        // A copy on the heap of exactly n bytes, so the sanitizer sees any
        // read past its end.
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        SaveReadResult read = readSaveRecord(cut);
        ASSERT_FALSE(read) << "cut at " << n;
        // n counts the bytes present, so the part expected is the one that holds byte n, the first
        // one missing. With n = 17 the header is whole and the library record is blamed; only n =
        // 486, everything but the last byte, gets as far as the end record.
        SaveRecordPart expected = n < 17        ? SaveRecordPart::Header
                                  : n < 23 + L  ? SaveRecordPart::Library
                                  : n < 352 + L ? SaveRecordPart::Class
                                  : n < 476 + L ? SaveRecordPart::MemberValues
                                                : SaveRecordPart::End;
        EXPECT_EQ(read.error.record, expected) << "cut at " << n << ": " << describe(read.error);
        // The reported place may be the end of the copy but never beyond it.
        EXPECT_LE(read.error.offset, n);
    }
}

TEST(SaveRecordCodec, DescribesTheRefusal) {
    Bytes file = writeSaveRecord(PLayerData{});
    // The end record is the last byte of the file, at 476 + 10 = 486, and has to be 11.
    file.back() = 0;
    EXPECT_EQ(describe(readSaveRecord(file).error), "end record, byte 486: record type is 0, expected 11");
}

TEST(PLayerDataMembers, IndexAndNameReachTheSameField) {
    PLayerData data;
    // The index from the name has to reach the same storage through operator[] as the named field
    // does, in both directions.
    auto i = memberIndexOf("level5B");
    ASSERT_TRUE(i);
    data[*i] = 7;
    EXPECT_EQ(data.level5B, 7);
    EXPECT_EQ(kPLayerDataMembers[*i].name, "level5B");
    EXPECT_FALSE(memberIndexOf("bossDead1"));  // the save spells it BossDead1
    // The count itself is the first index out of range, and it throws instead of reading past the
    // members.
    EXPECT_THROW(data[PLayerData::kMemberCount], std::out_of_range);
}

}  // namespace
