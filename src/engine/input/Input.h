#pragma once
// Input as the engine sees it: pointer (the mouse is the finger), wheel, keys, text, back and
// application notices. The window turns SDL events into these; the drive tool makes them the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class InputKind : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,         // committed text from the keyboard or an input method
    Composition,  // input method text still being composed
    Back,         // the back key (Escape on the desktop)
    Paste,
};

enum class Key : uint8_t { None, Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Tab, Other };

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    Vec2 position;  // target pixels, y down, for pointer events
    Vec2 wheel;     // wheel steps; y > 0 scrolls up
    Key key = Key::None;
    bool shift = false, ctrl = false;
    std::string text;
};

// This frame's input. The window (or the drive tool) pushes events; services read them in the
// input phase; the queue empties at the end of the frame.
class InputQueue : public EngineService {
public:
    void Push(InputEvent e) { pending_.push_back(std::move(e)); }
    const std::vector<InputEvent>& Events() const { return current_; }
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return held_; }

    void Input() override {
        current_.swap(pending_);
        pending_.clear();
        for (const auto& e : current_) {
            if (e.kind == InputKind::PointerDown || e.kind == InputKind::PointerMove || e.kind == InputKind::PointerUp)
                pointer_ = e.position;
            if (e.kind == InputKind::PointerDown) held_ = true;
            if (e.kind == InputKind::PointerUp) held_ = false;
        }
    }
    void EndFrame() override { current_.clear(); }

private:
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> current_;
    Vec2 pointer_;
    bool held_ = false;
};

}  // namespace engine
