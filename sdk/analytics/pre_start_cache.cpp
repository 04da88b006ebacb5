/*
 * Keeps waiting calls in one preference as a JSON list, with a copy in memory that spares parsing
 * on each append. Append extends the copy and rewrites the whole preference, while TakeAll reads
 * the preference itself and empties both.
 */
#include "sdk/analytics/pre_start_cache.h"

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/core/zolt_logger.h"
#include "services/value_text.h"

namespace brightmere::sdk {

void PreStartCache::Append(const Entry& entry) {
    // A difference means that the copy is stale, as in a new run that finds entries of an earlier
    // one, so it is rebuilt from the preference.
    if (Preferences::GetString(key_) != stored_) {
        storedEntries_.clear();
        for (const Entry& earlier : Read()) storedEntries_.push_back(JsonOf(earlier));
    }
    storedEntries_.push_back(JsonOf(entry));
    while (storedEntries_.size() > MaxEntries) storedEntries_.pop_front();

    stored_ = '[';
    for (const std::string& json : storedEntries_) stored_.append(json).push_back(',');
    // The last comma becomes the closing bracket: "[a,b," turns into "[a,b]". The entry just added
    // guarantees that there is a comma to replace.
    stored_.back() = ']';
    Preferences::SetString(key_, stored_);
}

std::vector<PreStartCache::Entry> PreStartCache::TakeAll() {
    std::vector<Entry> entries = Read();
    Preferences::DeleteKey(key_);
    stored_.clear();
    storedEntries_.clear();
    return entries;
}

std::vector<PreStartCache::Entry> PreStartCache::Read() const {
    if (!Preferences::HasKey(key_)) return {};
    const auto list = services::ParseJsonList(Preferences::GetString(key_));
    std::vector<Entry> entries;
    for (const Value& item : list.value_or(ValueList())) {
        if (const auto* name = item.Member(nameMember_).As<std::string>())
            entries.push_back({*name, item.Member(valueMember_)});
    }
    // Fewer entries than items means that some had no text as their name. Those are skipped and
    // the rest are kept.
    if (!list || entries.size() < list->size()) ZoltLogger::LogError(fmt::format("{} is damaged", key_));
    return entries;
}

std::string PreStartCache::JsonOf(const Entry& entry) const {
    return services::ToJson(Dictionary{{nameMember_, entry.name}, {valueMember_, entry.value}},
                            services::EnumForm::Number);
}

}  // namespace brightmere::sdk
