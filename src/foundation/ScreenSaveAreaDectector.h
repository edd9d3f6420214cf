#pragma once
// Watches the part of the screen that nothing covers (notches, system bars) and tells its
// listeners, with the rectangle in pixels (y up from the bottom edge), whenever it changes. The
// first UpdateSaveArea starts the watching.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/MonoSingleton.h"

class ScreenSaveAreaDectector : public MonoSingleton<ScreenSaveAreaDectector> {
public:
    using SafeAreaChanged = engine::Signal<engine::Rect>;
    // Class-level, so listeners may register before the watcher exists.
    static SafeAreaChanged& OnSafeAreaChanged();

    // Reads the screen's safe area, stores it, tells the listeners, and starts the watch.
    void UpdateSaveArea();
    // The safe area as the interface service reports it, turned to y up.
    static engine::Rect ReadSafeArea();

    engine::Rect SafeArea() const { return safeArea; }
    bool IsUpdated() const { return isUpdated; }

    void OnUpdate() override;

private:
    engine::Rect safeArea;
    bool isUpdated = false;
};
