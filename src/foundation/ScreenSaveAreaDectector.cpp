/*
 * Reads the safe rectangle from the interface service, turns it to y up and emits it on a
 * class-level signal, first on request and then on each change.
 */
#include "foundation/ScreenSaveAreaDectector.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

ScreenSaveAreaDectector::SafeAreaChanged& ScreenSaveAreaDectector::OnSafeAreaChanged() {
    static SafeAreaChanged signal;
    return signal;
}

engine::Rect ScreenSaveAreaDectector::ReadSafeArea() {
    if (!engine::Engine::HasCurrent()) return {};
    auto* ui = engine::Engine::Current().FindService<engine::UiSystem>();
    if (!ui) return {};
    // The service measures from the top edge; the anchors want the distance from the bottom.
    const engine::Rect screen = ui->CurrentViewport();
    const engine::Rect safe = ui->SafeArea();
    // With a screen 2000 high, a safe top at 100 and a safe height of 1850, y is 2000 - 100 - 1850
    // = 50.
    return {safe.x - screen.x, screen.h - (safe.y - screen.y) - safe.h, safe.w, safe.h};
}

void ScreenSaveAreaDectector::UpdateSaveArea() {
    safeArea = ReadSafeArea();
    OnSafeAreaChanged().Emit(safeArea);
    isUpdated = true;
}

void ScreenSaveAreaDectector::OnUpdate() {
    if (!isUpdated) return;
    const engine::Rect now = ReadSafeArea();
    if (now == safeArea) return;
    safeArea = now;
    OnSafeAreaChanged().Emit(safeArea);
}
