/*
 * Collects calls as JSON lines in memory and appends them to a file in batches, about a second
 * after the first waiting line or on destruction. Before a write, a file that would grow too large
 * is moved aside.
 */
#include "services/local/journal.h"

#include <fstream>
#include <utility>

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "services/local/delivery.h"
#include "services/value_text.h"

namespace brightmere::services {

namespace fs = std::filesystem;

namespace {

constexpr double FlushDelaySeconds = 1;
/// A burst is written in several batches, so that no one write overfills the file.
constexpr size_t MaxBatchBytes = Journal::MaxFileBytes / 4;

std::string LineOf(const JournalEntry& entry) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::UtcNow());
    Dictionary line{{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now))},
                    {"service", entry.service},
                    {"call", entry.call}};
    // A detail named "time", "service" or "call" cannot replace the fields set above.
    for (const auto& [key, value] : entry.details) line.AddIfAbsent(key, value);
    return ToJson(line) + '\n';
}

}  // namespace

Journal::Journal(fs::path file, Delivery& delivery) : file_(std::move(file)), delivery_(delivery) {}

Journal::~Journal() {
    Flush();
}

void Journal::Record(const JournalEntry& entry) {
    std::string line = LineOf(entry);
    if (line.size() > MaxBatchBytes)
        line = LineOf({entry.service, entry.call, {{"omittedBytes", line.size()}}});
    // Only the first waiting line starts the timer, so this check must come before a batch is
    // added below.
    if (unwritten_.empty()) delivery_.After(FlushDelaySeconds, [this] { Flush(); });
    if (unwritten_.empty() || unwritten_.back().size() + line.size() > MaxBatchBytes)
        unwritten_.emplace_back();
    unwritten_.back() += line;
    recorded_.Raise(entry);
}

void Journal::Flush() {
    // The list is emptied before writing, so lines recorded meanwhile start a new one.
    for (const std::string& batch : std::exchange(unwritten_, {})) Write(batch);
}

void Journal::Write(const std::string& batch) {
    MakeRoom(batch.size());
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << batch << std::flush;
    // The warning appears once per journal, however many writes fail.
    if (!out && !std::exchange(hasReportedFailure_, true))
        Console::LogWarning("Cannot write " + file_.string());
}

void Journal::MakeRoom(size_t bytes) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file_, error);
    // A file that does not exist yet gives an error here and needs no room.
    if (error || size + bytes <= MaxFileBytes) return;
    fs::rename(file_, fs::path(file_).replace_extension(".previous.jsonl"), error);
    // If the file cannot be renamed, its old lines are given up to keep the size limit.
    if (error) fs::resize_file(file_, 0, error);
}

}  // namespace brightmere::services
