/*
 * Encodes and decodes the save record, with the writer and the reader both walking
 * kPLayerDataMembers, so the order of that table is the order in the file. Writing appends record
 * after record to a Writer. Reading runs one step per record over a single Reader, which holds the
 * position and the first refusal; the steps must run in stream order, since each starts where the
 * one before stopped. Values are decoded into a local record that is handed out only after the
 * last step succeeds, so a caller never gets a half-read one.
 */
#include "progress/PLayerData.h"

#include <stdexcept>

namespace {

constexpr uint8_t kRecordHeader = 0;    // SerializedStreamHeader
constexpr uint8_t kRecordLibrary = 12;  // BinaryLibrary
constexpr uint8_t kRecordClass = 5;     // ClassWithMembersAndTypes
constexpr uint8_t kRecordEnd = 11;      // MessageEnd
constexpr uint8_t kTypePrimitive = 0;
constexpr uint8_t kPrimitiveInt32 = 8;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kObjectId = 1;
constexpr std::string_view kClassName = "PLayerData";
constexpr std::size_t kMaxPrefixBytes = 5;
// Indexed by SaveRecordPart.
constexpr std::array<std::string_view, 5> kRecordNames{
    "header record", "library record", "class record", "member values", "end record"};

class Writer {
public:
    void byte(uint8_t b) { out.push_back(b); }
    void int32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        // Shifting the value, instead of copying its memory, gives little-endian bytes on any
        // host: 258 is written as 02 01 00 00.
        for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    // The length goes first in groups of 7 bits, low group first, with the high bit set while more
    // follow. A length of 300 gives AC 02: the low 7 bits are 2C, marked with 80, and 300 >> 7 is
    // 2.
    void string(std::string_view s) {
        std::size_t n = s.size();
        while (n >= 0x80) {
            byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        byte(static_cast<uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;
};

// Reads forward through the bytes; the first refusal is kept and every later
// read fails, so the steps can be chained with &&. Field labels are put
// together only when something is refused.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    void enter(SaveRecordPart part) { part_ = part; }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    const SaveReadError& error() const { return error_; }

    bool fail(std::size_t at, std::string reason) {
        // Keeping the first refusal matters because its offset is where the input went wrong. The
        // result is false in both cases, so callers can return it directly.
        if (failed_) return false;
        failed_ = true;
        error_ = {part_, at, std::move(reason)};
        return false;
    }

    // `what` names the field, `of` the member it belongs to, if any.
    bool byte(uint8_t& v, std::string_view what, std::string_view of = {}) {
        if (!need(1, what, of)) return false;
        v = bytes_[pos_++];
        return true;
    }

    bool expectByte(uint8_t want, std::string_view what, std::string_view of = {}) {
        // Taken before the read, so that a wrong value is reported at its own offset and not at
        // the byte after it.
        std::size_t at = pos_;
        uint8_t v = 0;
        if (!byte(v, what, of)) return false;
        return v == want || fail(at, label(what, of) + " is " + std::to_string(v) + ", expected " +
                                         std::to_string(want));
    }

    bool int32(int32_t& v, std::string_view what, std::string_view of = {}) {
        if (!need(4, what, of)) return false;
        uint32_t u = 0;
        // Each byte is widened to unsigned before the shift, so a top byte of 80 or more never
        // shifts into the sign bit of an int. FF FF FF FF becomes -1 in the cast below.
        for (int i = 0; i < 4; ++i) u |= uint32_t{bytes_[pos_++]} << (8 * i);
        v = static_cast<int32_t>(u);
        return true;
    }

    bool expectInt32(int32_t want, std::string_view what) {
        std::size_t at = pos_;
        int32_t v = 0;
        if (!int32(v, what)) return false;
        return v == want || fail(at, std::string(what) + " is " + std::to_string(v) + ", expected " +
                                         std::to_string(want));
    }

    // A length-prefixed string, viewed in place: its length is checked
    // against the bytes that remain before anything is looked at.
    bool string(std::string_view& s, std::string_view what) {
        std::size_t at = pos_;
        uint32_t length = 0;
        if (!prefix(length, what)) return false;
        if (length > remaining())
            return fail(at, std::string(what) + " claims " + std::to_string(length) + " bytes, " +
                                std::to_string(remaining()) + " remain");
        // The view points into the caller's bytes and is valid only as long as they are; whatever
        // must outlive them has to be copied.
        s = {reinterpret_cast<const char*>(bytes_.data() + pos_), length};
        // The check above keeps pos_ from passing the end, which remaining() relies on: its
        // unsigned subtraction would otherwise wrap to a huge number.
        pos_ += length;
        return true;
    }

    bool expectString(std::string_view want, std::string_view what) {
        std::size_t at = pos_;
        std::string_view s;
        if (!string(s, what)) return false;
        return s == want || fail(at, std::string(what) + " is not \"" + std::string(want) + "\"");
    }

private:
    static std::string label(std::string_view what, std::string_view of) {
        std::string s(what);
        if (!of.empty()) s.append(" of ").append(of);
        return s;
    }

    bool need(std::size_t n, std::string_view what, std::string_view of) {
        if (failed_) return false;
        // On refusal nothing is consumed, so pos_ is still the first byte of the field that did
        // not fit.
        if (n <= remaining()) return true;
        return fail(pos_, "file ends at byte " + std::to_string(bytes_.size()) + " inside " + label(what, of));
    }

    // 7 bits per byte, low group first; a string length is a non-negative int32.
    bool prefix(uint32_t& length, std::string_view what) {
        // Refusals of the prefix itself point at its first byte, even when the fifth one is at
        // fault.
        std::size_t at = pos_;
        length = 0;
        for (std::size_t i = 0; i < kMaxPrefixBytes; ++i) {
            uint8_t b = 0;
            if (!byte(b, "length", what)) return false;
            bool last = i == kMaxPrefixBytes - 1;
            if (last && (b & 0x80)) return fail(at, "length of " + std::string(what) + " is longer than five bytes");
            // Four bytes carry 28 bits, so the fifth may add only bits 28 to 30, a value of at
            // most 7. That caps the length at 2147483647.
            if (last && b > 0x07) return fail(at, "length of " + std::string(what) + " overflows 31 bits");
            // AC 02 reads back as 2C + (2 << 7) = 44 + 256 = 300. Zero groups at the end add
            // nothing, so 8A 00 gives 10 just as 0A does.
            length |= uint32_t{b & 0x7Fu} << (7 * i);
            if (!(b & 0x80)) break;
        }
        return true;
    }

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    SaveRecordPart part_ = SaveRecordPart::Header;
    bool failed_ = false;
    SaveReadError error_;
};

bool readHeader(Reader& r) {
    r.enter(SaveRecordPart::Header);
    int32_t ignored = 0;
    // The integers are read only to step over their 16 bytes; a file cut short inside them is
    // still refused.
    return r.expectByte(kRecordHeader, "record type") && r.int32(ignored, "root id") &&
           r.int32(ignored, "header id") && r.int32(ignored, "major version") &&
           r.int32(ignored, "minor version");
}

bool readLibrary(Reader& r, std::string_view& name) {
    r.enter(SaveRecordPart::Library);
    int32_t ignored = 0;
    if (!(r.expectByte(kRecordLibrary, "record type") && r.int32(ignored, "library id"))) return false;
    return r.string(name, "library name");  // any name, even an empty one: it is not interpreted
}

bool readClass(Reader& r) {
    r.enter(SaveRecordPart::Class);
    int32_t ignored = 0;
    if (!(r.expectByte(kRecordClass, "record type") && r.int32(ignored, "object id") &&
          r.expectString(kClassName, "class name") &&
          r.expectInt32(static_cast<int32_t>(PLayerData::kMemberCount), "member count")))
        return false;
    // The record is laid out by column: all names, then all type bytes, then all type-info bytes.
    // One loop over the members doing all three checks would read the wrong bytes.
    for (const auto& m : kPLayerDataMembers)
        if (!r.expectString(m.name, "member name")) return false;
    for (const auto& m : kPLayerDataMembers)
        if (!r.expectByte(kTypePrimitive, "type", m.name)) return false;
    for (const auto& m : kPLayerDataMembers)
        if (!r.expectByte(kPrimitiveInt32, "type info", m.name)) return false;
    return r.int32(ignored, "library id");
}

// A refusal midway leaves the earlier members already set in `data`, so the caller must drop it
// when this returns false.
bool readValues(Reader& r, PLayerData& data) {
    r.enter(SaveRecordPart::MemberValues);
    for (const auto& m : kPLayerDataMembers)
        if (!r.int32(data.*m.field, "value", m.name)) return false;
    return true;
}

bool readEnd(Reader& r) {
    r.enter(SaveRecordPart::End);
    return r.expectByte(kRecordEnd, "record type");  // what follows the end record is not part of the stream
}

}  // namespace

// The table's member pointer turns the index into a field without assuming anything about the
// struct's layout, and at() does the range check.
int32_t& PLayerData::operator[](std::size_t i) { return this->*kPLayerDataMembers.at(i).field; }
int32_t PLayerData::operator[](std::size_t i) const { return this->*kPLayerDataMembers.at(i).field; }

std::optional<std::size_t> memberIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kPLayerDataMembers.size(); ++i)
        if (kPLayerDataMembers[i].name == name) return i;
    return std::nullopt;
}

std::vector<uint8_t> writeSaveRecord(const PLayerData& data, std::string_view libraryName) {
    if (libraryName.empty()) throw std::invalid_argument("writeSaveRecord: empty library name");
    Writer w;
    // Three bytes above the 477 of the layout, which already counts a one-byte length prefix. That
    // leaves room for a longer prefix, so the usual record is built without growing the buffer.
    w.out.reserve(480 + libraryName.size());
    w.byte(kRecordHeader);
    w.int32(1);   // root id: the object below
    w.int32(-1);  // header id
    w.int32(1);   // major version
    w.int32(0);   // minor version

    w.byte(kRecordLibrary);
    w.int32(kLibraryId);
    w.string(libraryName);

    w.byte(kRecordClass);
    w.int32(kObjectId);
    w.string(kClassName);
    w.int32(static_cast<int32_t>(PLayerData::kMemberCount));
    for (const auto& m : kPLayerDataMembers) w.string(m.name);
    for (std::size_t i = 0; i < PLayerData::kMemberCount; ++i) w.byte(kTypePrimitive);
    for (std::size_t i = 0; i < PLayerData::kMemberCount; ++i) w.byte(kPrimitiveInt32);
    // Repeats the id given in the library record above; it is how the class names the library it
    // belongs to, so the two must stay equal.
    w.int32(kLibraryId);
    for (const auto& m : kPLayerDataMembers) w.int32(data.*m.field);

    w.byte(kRecordEnd);
    // The move is needed because `out` is a member of a local and not a local itself: a plain
    // return would copy the buffer.
    return std::move(w.out);
}

// The part's enum value is the index into kRecordNames, so a new or moved SaveRecordPart needs the
// same change there.
std::string describe(const SaveReadError& error) {
    return std::string(kRecordNames.at(static_cast<std::size_t>(error.record))) + ", byte " +
           std::to_string(error.offset) + ": " + error.reason;
}

SaveReadResult readSaveRecord(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    std::string_view libraryName;
    PLayerData data;
    SaveReadResult result;
    // && stops at the first step that fails, so the later ones never run on a wrong position.
    if (readHeader(r) && readLibrary(r, libraryName) && readClass(r) && readValues(r, data) && readEnd(r)) {
        result.data = data;
        // Copies the name out of the input bytes, so the result does not depend on them.
        result.libraryName = libraryName;
    } else {
        result.error = r.error();
    }
    return result;
}
