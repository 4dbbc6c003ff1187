/*
 * Turns the words of a save command into either a JSON listing of a record or a newly built record
 * on disk, and gives the outcome as an exit status. runSaveCommand picks the path by the first
 * word and the word count; show decodes with readSaveRecord, while write fills a zeroed record and
 * encodes it with writeSaveRecord. Both reach the disk through a storage made for that one call.
 * In write this happens after the last assignment has passed its checks, so a refused argument
 * leaves FILE untouched.
 */
#include "progress/SaveTool.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "engine/storage/Storage.h"
#include "progress/PLayerData.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr std::string_view kUsageText =
    "usage: three-isles save show FILE\n"
    "       three-isles save write FILE NAME=VALUE ...\n";

int usage(std::ostream& err, const std::string& why) {
    err << "three-isles save: " << why << '\n' << kUsageText;
    return kUsage;
}

// The storage only needs a folder to exist in; FILE is used as a full path.
engine::Storage storageFor(const std::string& file) {
    // A bare name such as "a.sav" has an empty parent path and falls back to "."; "saves/a.sav"
    // gives "saves".
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return engine::Storage(folder.empty() ? "." : folder.string());
}

int show(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string why;
    auto bytes = storageFor(file).readAll(file, &why);
    if (!bytes) {
        err << "three-isles save: " << why << '\n';
        return kFailed;
    }
    SaveReadResult read = readSaveRecord(*bytes);
    if (!read) {
        err << "three-isles save: " << file << " is not a readable save record: " << describe(read.error) << '\n';
        return kFailed;
    }
    out << "{\n";
    // The separator depends on the index: members 0 to 29 end in a comma and member 30 does not,
    // which keeps the output valid JSON.
    for (std::size_t i = 0; i < PLayerData::kMemberCount; ++i)
        out << "  \"" << kPLayerDataMembers[i].name << "\": " << (*read.data)[i]
            << (i + 1 < PLayerData::kMemberCount ? ",\n" : "\n");
    out << "}\n";
    return kOk;
}

int write(const std::string& file, std::span<const std::string> assignments, std::ostream& err) {
    PLayerData data;
    // Kept apart from the values because 0 is a legal one: after "Coins=0", the record alone could
    // not show that a second "Coins=5" is a repeat.
    std::array<bool, PLayerData::kMemberCount> given{};
    for (const std::string& a : assignments) {
        std::size_t eq = a.find('=');
        if (eq == std::string::npos) return usage(err, "expected NAME=VALUE, got \"" + a + "\"");
        std::string name = a.substr(0, eq);
        // Only the first '=' splits, so "level2==1" leaves "=1" as the value, which the parse
        // below refuses.
        std::string_view text = std::string_view(a).substr(eq + 1);
        auto index = memberIndexOf(name);
        if (!index) {
            std::string names;
            for (const auto& m : kPLayerDataMembers) names.append(" ").append(m.name);
            return usage(err, "no member named \"" + name + "\"; the members are" + names);
        }
        if (given[*index]) return usage(err, name + " is given twice");
        int32_t value = 0;
        // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the
        // 'x', hence the end check. 2147483648 comes back as an error in ec.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
            return usage(err, "the value of " + name + " is not a 32-bit integer: \"" + std::string(text) + "\"");
        // Coins never count below 0 in the game: a negative value is a slip of the hand.
        if (value < 0 && name == "Coins") return usage(err, "the value of " + name + " must be 0 or more, not " + std::string(text));
        data[*index] = value;
        given[*index] = true;
    }
    std::string why;
    if (!storageFor(file).replaceFile(file, writeSaveRecord(data), /*durable=*/true, &why)) {
        err << "three-isles save: " << why << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "help" || args[0] == "--help")) {
        out << kUsageText;
        return kOk;
    }
    if (args.size() == 2 && args[0] == "show") return show(args[1], out, err);
    // Two words are enough: "write FILE" has an empty span of assignments and stores an all-zero
    // record.
    if (args.size() >= 2 && args[0] == "write") return write(args[1], std::span(args).subspan(2), err);
    if (args.empty()) return usage(err, "missing command");
    if (args[0] == "show" || args[0] == "write") return usage(err, "wrong number of arguments for " + args[0]);
    return usage(err, "unknown command \"" + args[0] + "\"");
}
