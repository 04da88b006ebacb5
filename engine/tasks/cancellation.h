// Asking a task to give up. The standard stop tokens carry the request; a wait that is given a token
// throws OperationCancelled once a stop has been requested of it.
#pragma once

#include <exception>
#include <stop_token>

namespace brightmere {

using CancellationSource = std::stop_source;
using CancellationToken = std::stop_token;

class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

inline void ThrowIfCancelled(const CancellationToken& token) {
    if (token.stop_requested()) throw OperationCancelled();
}

}  // namespace brightmere
