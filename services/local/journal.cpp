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
/// A burst is written before its second is over, so that no one write overfills the file.
constexpr size_t MaxUnwrittenBytes = Journal::MaxFileBytes / 4;

std::string LineOf(const JournalEntry& entry) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::UtcNow());
    Dictionary line{{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now))},
                    {"service", entry.service},
                    {"call", entry.call}};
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
    if (line.size() > MaxUnwrittenBytes)
        line = LineOf({entry.service, entry.call, {{"omittedBytes", line.size()}}});
    if (unwritten_.size() + line.size() > MaxUnwrittenBytes) Flush();
    if (unwritten_.empty()) delivery_.After(FlushDelaySeconds, [this] { Flush(); });
    unwritten_ += line;
    recorded_.Raise(entry);
}

void Journal::Flush() {
    if (unwritten_.empty()) return;
    MakeRoom();
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << unwritten_ << std::flush;
    unwritten_.clear();
    if (!out && !std::exchange(hasReportedFailure_, true))
        Console::LogWarning("Cannot write " + file_.string());
}

void Journal::MakeRoom() {
    std::error_code error;
    const uintmax_t size = fs::file_size(file_, error);
    if (error || size + unwritten_.size() <= MaxFileBytes) return;
    fs::rename(file_, fs::path(file_).replace_extension(".previous.jsonl"), error);
    if (error) fs::resize_file(file_, 0, error);
}

}  // namespace brightmere::services
