#pragma once
// Device checks the boot asks before it talks to the backend: whether the network can be reached,
// and the number of days since the device calendar's 1 January 1970.
#include <cstdint>

#include "data/DateTime.h"
#include "foundation/MonoSingleton.h"

class UtilitesTask : public MonoSingleton<UtilitesTask> {
public:
    // Midnight of 1 January 1970 on the device's own calendar.
    static const DateTime AnchorDay;

    // True unless the platform says the network cannot be reached; sends nothing.
    static bool IsHasInternet();
    // Whole days between the device's local time now and the anchor, never negative.
    static int64_t GetTotalDay();
};
