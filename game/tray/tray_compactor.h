// Closes the gaps in the tray, as soon as nothing is flying into it or out of it.
#pragma once

#include "engine/base/object.h"

namespace brightmere {

class JewelFlights;
class LiveBoard;

class TrayCompactor {
public:
    TrayCompactor(LiveBoard& board, JewelFlights& flights);

    /// Of several requests that have to wait, the last one counts.
    void CompactBuffer(bool groupByColor);
    void ClearPendingCompactBuffer() {
        _compactBufferPending = false;
        _compactBufferPendingGroupByColor = false;
    }

private:
    void TryRunPendingCompactBuffer();
    void CompactBufferInternal(bool groupByColor);

    LiveBoard& board_;
    JewelFlights& flights_;
    bool _compactBufferPending = false;
    bool _compactBufferPendingGroupByColor = false;
    Scope scope_;
};

}  // namespace brightmere
