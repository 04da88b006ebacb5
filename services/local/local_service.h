// What all local services share, and the frame that each of them is built on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "services/local/delivery.h"
#include "services/local/journal.h"
#include "services/local/local_store.h"
#include "services/local/scenario.h"
#include "services/registry.h"

namespace brightmere::services {

struct LocalContext {
    explicit LocalContext(const std::filesystem::path& folder);

    LocalStore store;
    Scenario scenario;
    Delivery delivery;
    Journal journal;
};

/// A service's name is its section of the scenario and its mark in the journal. An implementation derives
/// from this and from its interface, and holds an `Installation` of itself.
class LocalService {
protected:
    LocalService(LocalContext& context, std::string name) : context_(context), name_(std::move(name)) {}

    LocalStore& Store() const { return context_.store; }
    void Record(std::string call, Dictionary details = {}) const;

    bool FlagSetting(std::string_view key, bool fallback = false) const;
    double NumberSetting(std::string_view key, double fallback = 0) const;
    std::string TextSetting(std::string_view key, std::string_view fallback = {}) const;
    /// The first choice, unless the scenario names another of them.
    std::string ChoiceSetting(std::string_view key, std::initializer_list<std::string_view> choices) const;
    Dictionary ObjectSetting(std::string_view key) const;

    /// Answers a request after the scenario's "delay", or never when it says "silent". The request fails
    /// when "fail" is true, or is a number that this service's failures have not reached yet.
    void Answer(std::function<void(bool succeeded)> answer, double defaultDelaySeconds = 0);
    /// Like `Answer`, for a callback that cannot fail.
    void Notify(std::function<void()> call, double defaultDelaySeconds = 0) const;
    /// Whatever the scenario says.
    void After(double seconds, std::function<void()> call) const;

private:
    bool TakeFailure();

    LocalContext& context_;
    std::string name_;
    int failures_ = 0;
};

}  // namespace brightmere::services
