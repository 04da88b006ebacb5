// Which implementation stands behind each service interface. Every service calls back on the main thread,
// in a later frame, never inside the call.
#pragma once

#include <type_traits>
#include <utility>

namespace brightmere::services {

namespace detail {
template <class Service>
inline Service* installed = nullptr;
}

/// Makes an implementation the one that is found for as long as this object lives. A later installation
/// hides an earlier one, and must end before it.
template <class Service>
class Installation {
public:
    explicit Installation(Service& service) : hidden_(std::exchange(detail::installed<Service>, &service)) {}
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation() { detail::installed<Service> = hidden_; }

private:
    Service* hidden_;
};

/// Null when nothing is installed.
template <class Service>
Service* Find() {
    return detail::installed<Service>;
}

/// `Call(&Attribution::SendEvent, name, values)` calls the installed service. A missing one is as good as a
/// silent one: nothing happens, and the result is empty.
template <class Service, class Result, class... Params>
Result Call(Result (Service::*method)(Params...), std::type_identity_t<Params>... args) {
    Service* service = Find<Service>();
    return service ? (service->*method)(std::forward<Params>(args)...) : Result();
}

template <class Service, class Result, class... Params>
Result Call(Result (Service::*method)(Params...) const, std::type_identity_t<Params>... args) {
    const Service* service = Find<Service>();
    return service ? (service->*method)(std::forward<Params>(args)...) : Result();
}

}  // namespace brightmere::services
