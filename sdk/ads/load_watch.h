// Ends every wait for a load of the mediation. A load that its network has not answered within a minute
// counts as failed, so that its owner retries as after any failure, and no unit waits for good on an answer
// that was lost. The answer may still come. It then answers the newer load of its unit if one has begun, as
// the network holds one ad for each unit; else it is the given-up load's own, and a fill is taken for the
// fill it is, while a failure has been counted already.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/ad_mediation.h"

namespace brightmere::sdk {

class LoadWatch {
public:
    /// A fill takes seconds; an answer that has not come in a minute is taken to be lost.
    static constexpr float AnswerSeconds = 60;

    /// What an answer of the network is to the loads of its unit.
    enum class Answer {
        /// To the load in progress.
        Awaited,
        /// To a load that has counted as failed already, with none begun since.
        Late,
        /// To no load: a repeat, or an answer to a load that has been answered already.
        Unasked,
    };

    /// What a load was asked for under, which its answer is reported under: a strategy's newest request may
    /// be of another unit, or of another type.
    struct Request {
        std::string key;
        std::string type;
    };

    struct Heard {
        Answer answer = Answer::Unasked;
        /// The load that it answers; empty when it is unasked.
        Request request;
    };

    /// `onOverdue` makes the load fail, as the network's own failure would.
    using OnOverdue = std::function<void(const std::string& adUnitId, const Request& request,
                                         const services::AdError& error)>;

    /// The owner lives as long as the process, as the timers refer to it.
    LoadWatch(std::string_view logTag, OnOverdue onOverdue)
        : logTag_(logTag), onOverdue_(std::move(onOverdue)) {}
    LoadWatch(const LoadWatch&) = delete;
    LoadWatch& operator=(const LoadWatch&) = delete;

    /// A load of the unit has been asked for under `request`, in place of any earlier one.
    void Begin(const std::string& adUnitId, Request request);
    /// The network has answered a load of the unit.
    Heard Hear(const std::string& adUnitId);
    /// The network has reported a failed load of the unit, which counts only for the load in progress: one
    /// that has counted as failed already is being retried. The request of the load that failed, if any.
    std::optional<Request> HearFailure(const std::string& adUnitId);

private:
    struct Load {
        Request request;
        int number = 0;
        bool isOverdue = false;
    };

    std::string_view logTag_;
    OnOverdue onOverdue_;
    /// The latest load of each unit, until it is answered.
    std::map<std::string, Load> loads_;
    int loadsBegun_ = 0;
};

}  // namespace brightmere::sdk
