/*
 * Turns a service's name into scenario lookups, journal entries and timed callbacks. Answer
 * settles the outcome through TakeFailure and passes it to Notify, which applies "silent" and
 * "delay" before After hands the call to the shared delivery.
 */
#include "services/local/local_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace brightmere::services {

// The members depend on their declaration order: the scenario is read through the store, and the
// journal is given the delivery. A scenario.json that holds no JSON object leaves an empty
// scenario.
LocalContext::LocalContext(const std::filesystem::path& folder)
    : store(folder),
      scenario(store.ReadObject("scenario.json").value_or(Dictionary())),
      journal(folder / "journal.jsonl", delivery) {}

void LocalService::Record(std::string call, Dictionary details) const {
    context_.journal.Record({name_, std::move(call), std::move(details)});
}

bool LocalService::FlagSetting(std::string_view key, bool fallback) const {
    return context_.scenario.Flag(name_, key, fallback);
}

double LocalService::NumberSetting(std::string_view key, double fallback) const {
    return context_.scenario.Number(name_, key, fallback);
}

std::string LocalService::TextSetting(std::string_view key, std::string_view fallback) const {
    return context_.scenario.Text(name_, key, fallback);
}

std::string LocalService::ChoiceSetting(std::string_view key,
                                        std::initializer_list<std::string_view> choices) const {
    // The list must hold at least one choice, as the first is the fallback.
    std::string choice = TextSetting(key, *choices.begin());
    if (std::ranges::find(choices, choice) != choices.end()) return choice;
    Console::LogWarning(
        fmt::format("scenario.json: {}.{} is none of {}", name_, key, fmt::join(choices, ", ")));
    return std::string(*choices.begin());
}

Dictionary LocalService::ObjectSetting(std::string_view key) const {
    return context_.scenario.Object(name_, key);
}

void LocalService::Answer(std::function<void(bool)> answer, double defaultDelaySeconds) {
    // The outcome is fixed when the request is made, not when it is answered. A silent request
    // therefore uses up a failure too.
    Notify([answer = std::move(answer), succeeded = !TakeFailure()] { answer(succeeded); },
           defaultDelaySeconds);
}

void LocalService::Notify(std::function<void()> call, double defaultDelaySeconds) const {
    if (!FlagSetting("silent")) After(NumberSetting("delay", defaultDelaySeconds), std::move(call));
}

void LocalService::After(double seconds, std::function<void()> call) const {
    context_.delivery.After(seconds, std::move(call));
}

bool LocalService::TakeFailure() {
    if (const bool* always = context_.scenario.Get(name_, "fail").As<bool>()) return *always;
    // With "fail" at 2, the first two requests raise failures_ to 2 and fail, and the third finds
    // 2 >= 2 and succeeds. Without the setting, 0 >= 0 lets the first one succeed.
    if (failures_ >= NumberSetting("fail")) return false;
    ++failures_;
    return true;
}

}  // namespace brightmere::services
