/*
 * Reads JSON objects from one folder and keeps named values in a state file there. The constructor
 * loads that file into kept_, which answers lookups from then on; Keep changes it and rewrites the
 * whole file.
 */
#include "services/local/local_store.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/runtime/random.h"
#include "services/value_text.h"

namespace brightmere::services {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view StateFileName = "state.json";

}  // namespace

LocalStore::LocalStore(fs::path folder) : folder_(std::move(folder)), idSource_(Random::Source()) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) Console::LogWarning(fmt::format("Cannot create {}: {}", folder_.string(), error.message()));
    kept_ = ReadObject(StateFileName).value_or(Dictionary());
}

std::optional<Dictionary> LocalStore::ReadObject(std::string_view fileName) const {
    const fs::path file = folder_ / fileName;
    std::error_code error;
    if (!fs::exists(file, error)) return Dictionary();

    std::ostringstream text;
    // Something else of that name, such as a directory, is not opened, and the parser gets an
    // empty text.
    if (fs::is_regular_file(file, error)) text << std::ifstream(file, std::ios::binary).rdbuf();
    auto object = ParseJsonObject(text.view());
    if (!object) Console::LogWarning(file.string() + " does not hold a JSON object");
    return object;
}

void LocalStore::Keep(std::string_view name, Value value) {
    if (kept_.Get(name) == value) return;
    kept_.Set(name, std::move(value));

    // Renamed into place, so that a run that is cut short leaves the old state whole.
    const fs::path file = folder_ / StateFileName;
    const fs::path draft = fs::path(file) += ".new";
    const std::string text = ToJson(kept_) + '\n';
    // Flushed before the check, since buffered text could otherwise fail to reach the file after
    // good() was asked.
    const bool isWritten = (std::ofstream(draft, std::ios::binary) << text << std::flush).good();
    std::error_code error;
    if (isWritten) fs::rename(draft, file, error);
    // kept_ has the new value even so; this run goes on with it, and the next successful write
    // includes it.
    if (!isWritten || error) Console::LogWarning("Cannot write " + file.string());
}

std::string LocalStore::KeptId(std::string_view name) {
    if (const auto* id = Kept(name).As<std::string>(); id && !id->empty()) return *id;
    constexpr uint64_t Smallest = 1'000'000'000'000'000;
    // The remainder is at most 8,999,999,999,999,999, so the sum runs from 1,000,000,000,000,000
    // to 9,999,999,999,999,999 and has sixteen digits throughout.
    std::string id = fmt::to_string(Smallest + idSource_() % (9 * Smallest));
    Keep(name, id);
    return id;
}

}  // namespace brightmere::services
