/*
 * Encodes JSON record tables into a compact binary form. BuildTable writes the number of records,
 * then each record's id followed by the fields that its callback appends. No field names or types
 * go into the output, so the order of the writes is itself the format, and a reader must follow it
 * exactly.
 */
#include <cstdint>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Big-endian; the leading ones of the first byte say how many more follow, and each adds seven bits.
void WriteInt(std::string& out, int number) {
    constexpr unsigned MaxFollowing = 4;
    // Going through 32 unsigned bits makes a negative number take the longest form: -1 becomes F0
    // FF FF FF FF. The 64-bit type is needed because that form shifts by 32.
    const uint64_t value = static_cast<uint32_t>(number);
    unsigned following = 0;
    while (following < MaxFollowing && value >> (7 * (following + 1)) != 0) ++following;

    // For 300, one byte follows: the first is 0x80 | 300 >> 8 = 81, the second 2C. The cast drops
    // the bits above the low eight.
    out += static_cast<char>(0xFF00U >> following | value >> (8 * following));
    while (following-- > 0) out += static_cast<char>(value >> (8 * following));
}

void WriteText(std::string& out, const std::string& text) {
    // The length is in bytes, not characters.
    WriteInt(out, static_cast<int>(text.size()));
    out += text;
}

void WriteItem(std::string& out, const Json& item) {
    WriteText(out, item.at("iconPath").get<std::string>());
    WriteText(out, item.at("name").get<std::string>());
}

void WriteRewardTest(std::string& out, const Json& record) {
    const Json& rewards = record.at("rewards");
    WriteInt(out, static_cast<int>(rewards.size()));
    for (const Json& reward : rewards) {
        WriteInt(out, reward.at("id").get<int>());
        WriteInt(out, reward.at("count").get<int>());
    }
}

/// `writeFields` writes what follows a record's id.
BuiltAsset BuildTable(const fs::path& path, void (*writeFields)(std::string&, const Json&)) try {
    const Json records = Json::parse(ReadFile(path));
    std::string out;
    WriteInt(out, static_cast<int>(records.size()));
    std::set<int> ids;
    for (const Json& record : records) {
        const int id = record.at("id").get<int>();
        // The PackError thrown here is no JSON exception, so it passes the handler below
        // unchanged.
        if (!ids.insert(id).second)
            throw PackError(fmt::format("{}: two records have the id {}", path.string(), id));
        WriteInt(out, id);
        writeFields(out, record);
    }
    // The address is the file name without folder or extension, such as common_tbitem.
    return {path.stem().string(), std::move(out)};
} catch (const Json::exception& error) {
    throw PackError(fmt::format("{}: {}", path.string(), error.what()));
}

}  // namespace

std::vector<BuiltAsset> BuildTables(const fs::path& gameRes) {
    return {BuildTable(gameRes / "Tables/common_tbitem.json", WriteItem),
            BuildTable(gameRes / "Tables/common_tbrewardtest.json", WriteRewardTest)};
}

}  // namespace brightmere::pack
