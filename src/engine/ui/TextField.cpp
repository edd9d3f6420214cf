/*
 * Edits a line of text from queued input events and shows it through two labels. chars_ holds the
 * text as code points, caret_ is an index into it from 0 to its size, and text_ is the UTF-8 copy
 * that Changed renews before it tells listeners. Refresh fills the labels from this state, so
 * caret_ must be valid before it runs. focusedField_ is shared by all fields: Focus ends the edit
 * elsewhere before it takes over. OnUpdate applies a frame's input, and OnLateUpdate settles
 * whether a press ends the edit.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

Ref<TextField> TextField::focusedField_;

namespace {
constexpr double kBlinkPeriod = 1.0;  // seconds of real time for one on-and-off
}

int TextEvent::AddListener(Callback callback, Ref<Component> owner) {
    const int id = nextId_++;
    entries_.push_back({id, std::move(callback), owner});
    return id;
}

void TextEvent::RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void TextEvent::Invoke(const std::string& text) {
    // Told from a copy, so listeners may add or remove listeners; one removed meanwhile is skipped.
    const std::vector<Entry> told = entries_;
    for (const Entry& e : told) {
        const bool stillListed =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
        if (!stillListed) continue;
        // An id that no longer resolves marks an owner that is gone; no id at all means that none
        // was given, and such a listener stays until removed.
        if (e.owner.Id() && !e.owner) continue;
        e.callback(text);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.owner.Id() && !e.owner; });
}

std::u32string TextField::Clean(std::u32string_view text) const {
    std::u32string out;
    // Drops control characters, line breaks and tabs included, so pasted lines run together into
    // one.
    for (char32_t c : text)
        if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) out.push_back(c);
    return out;
}

void TextField::SetText(const std::string& text) {
    std::u32string chars = Clean(Utf8::Decode(text));
    if (characterLimit_ > 0 && chars.size() > std::size_t(characterLimit_)) chars.resize(std::size_t(characterLimit_));
    composition_.clear();
    caret_ = static_cast<int>(chars.size());
    // The same text is not announced, so a listener that sets the text it was told does not loop.
    // The refresh still shows the moved caret and the dropped composition.
    if (chars == chars_) {
        Refresh();
        return;
    }
    chars_ = std::move(chars);
    Changed();
}

void TextField::SetCharacterLimit(int limit) {
    // Zero or less means no limit. The limit counts code points, not bytes.
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && chars_.size() > std::size_t(characterLimit_)) {
        chars_.resize(std::size_t(characterLimit_));
        // Must come before Changed: Refresh inserts at caret_, and a position past the end would
        // throw.
        caret_ = std::min(caret_, characterLimit_);
        Changed();
    }
}

void TextField::SetContentType(TextContentType type) {
    contentType_ = type;
    Refresh();
}

void TextField::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable && focused_) EndEdit();
}

void TextField::SetLabels(Ref<Label> text, Ref<Label> placeholder) {
    textLabel_ = text;
    placeholder_ = placeholder;
    Refresh();
}

void TextField::Changed() {
    text_ = Utf8::Encode(chars_);
    Refresh();
    onValueChanged.Invoke(text_);
}

void TextField::Insert(std::u32string_view typed) {
    std::u32string add = Clean(typed);
    if (characterLimit_ > 0) {
        // With a limit of 10 and 8 characters in place, only the first 2 of 5 typed ones go in.
        // The comparison keeps the unsigned subtraction from wrapping.
        const std::size_t room = chars_.size() < std::size_t(characterLimit_) ? characterLimit_ - chars_.size() : 0;
        if (add.size() > room) add.resize(room);
    }
    if (add.empty()) return;
    chars_.insert(std::size_t(caret_), add);
    caret_ += static_cast<int>(add.size());
    RestartBlink();
    Changed();
}

void TextField::Refresh() {
    if (Label* label = textLabel_.Get()) {
        // What the player typed is never read as tags.
        label->SetRichText(false);
        std::u32string shown = chars_;
        // With "abc", caret 1 and composition "xy" the label shows "axybc", underlined from 1 to 3
        // with the caret at 3; chars_ stays as it was.
        shown.insert(std::size_t(caret_), composition_);
        // One dot for each code point keeps those positions valid.
        if (contentType_ == TextContentType::Password) shown.assign(shown.size(), kPasswordDot);
        label->SetText(Utf8::Encode(shown));
        const int compositionEnd = caret_ + static_cast<int>(composition_.size());
        label->SetUnderline(caret_, compositionEnd);
        label->SetCaret(focused_ && caretShown_ ? compositionEnd : -1, caretColor_);
    }
    if (Label* placeholder = placeholder_.Get()) placeholder->SetEnabled(chars_.empty() && composition_.empty());
}

// Starting the period anew at each edit keeps the caret lit while the player types.
void TextField::RestartBlink() {
    if (Engine::HasCurrent()) blinkStart_ = Engine::Current().GetTime().realTime;
    caretShown_ = focused_;
}

void TextField::Focus() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // Set even when the field already has the focus, so that a press that led here does not end
    // the edit in OnLateUpdate.
    if (Engine::HasCurrent()) pressedFrame_ = Engine::Current().GetTime().frame;
    if (focused_) return;
    if (TextField* other = Focused(); other && other != this) other->EndEdit();
    focused_ = true;
    focusedField_ = this;
    caret_ = static_cast<int>(chars_.size());
    RestartBlink();
    Refresh();
}

void TextField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls back into EndEdit finds nothing to end.
    focused_ = false;
    caretShown_ = false;
    if (focusedField_.Id() == Id()) focusedField_.Reset();
    // Text the input method had not committed is dropped, as the keyboard closes with it.
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

void TextField::OnPointerDown(PointerEvent&) {
    // The caret goes to the end, as on a phone; there is no selection to place.
    Focus();
    if (Engine::HasCurrent()) pressedFrame_ = Engine::Current().GetTime().frame;
}

void TextField::OnUpdate() {
    if (!focused_) return;
    Engine& engine = Engine::Current();
    if (InputQueue* input = engine.FindService<InputQueue>()) {
        for (const InputEvent& e : input->Events()) {
            // An event or one of its listeners may end the edit; the rest of the frame's events
            // are then not for this field.
            if (!focused_) break;
            switch (e.kind) {
                case InputKind::Text:
                    composition_.clear();
                    Insert(Utf8::Decode(e.text));
                    // Insert returns early when nothing is added, and the cleared composition must
                    // still leave the label.
                    Refresh();
                    break;
                case InputKind::Paste:
                    Insert(Utf8::Decode(e.text));
                    break;
                case InputKind::Composition:
                    // Each event replaces the whole composition, which stays out of chars_; a Text
                    // event clears it and inserts its own text.
                    composition_ = Clean(Utf8::Decode(e.text));
                    RestartBlink();
                    Refresh();
                    break;
                case InputKind::Back:
                    EndEdit();
                    break;
                case InputKind::KeyDown:
                    // While the input method composes, it owns the editing keys.
                    if (!composition_.empty()) break;
                    if (e.key == Key::Enter) {
                        EndEdit();
                    } else if (e.key == Key::Backspace && caret_ > 0) {
                        // The caret steps back first, so it points at the character to erase and
                        // is valid when Changed runs.
                        chars_.erase(std::size_t(--caret_), 1);
                        RestartBlink();
                        Changed();
                    } else if (e.key == Key::Delete && std::size_t(caret_) < chars_.size()) {
                        chars_.erase(std::size_t(caret_), 1);
                        RestartBlink();
                        Changed();
                    } else if (e.key == Key::Left || e.key == Key::Right || e.key == Key::Home || e.key == Key::End) {
                        const int end = static_cast<int>(chars_.size());
                        if (e.key == Key::Left) caret_ = std::max(0, caret_ - 1);
                        if (e.key == Key::Right) caret_ = std::min(end, caret_ + 1);
                        if (e.key == Key::Home) caret_ = 0;
                        if (e.key == Key::End) caret_ = end;
                        RestartBlink();
                        Refresh();
                    }
                    break;
                default:
                    break;
            }
        }
    }
    if (!focused_) return;
    // On for the first half of the period, off for the second: 0.3 seconds in is on, 0.7 is off.
    // The labels are touched only when this flips.
    const bool shown = std::fmod(engine.GetTime().realTime - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
    if (shown != caretShown_) {
        caretShown_ = shown;
        Refresh();
    }
}

void TextField::OnLateUpdate() {
    if (!focused_) return;
    // A press this frame that did not land on this field ends the edit. Presses are handed out in
    // the input phase, so by now this field knows whether it got one.
    Engine& engine = Engine::Current();
    const InputQueue* input = engine.FindService<InputQueue>();
    if (!input || pressedFrame_ == engine.GetTime().frame) return;
    for (const InputEvent& e : input->Events())
        if (e.kind == InputKind::PointerDown) {
            EndEdit();
            return;
        }
}

void TextField::OnDisable() {
    // A field going away with its popup lets the focus go without telling anyone: the listeners
    // are usually going away with it.
    if (IsDestroying() || Owner().IsDestroying()) {
        focused_ = false;
        if (focusedField_.Id() == Id()) focusedField_.Reset();
        return;
    }
    // Disabled but not being destroyed: listeners still hear of the end, with the text so far.
    EndEdit();
}

void TextField::OnDestroy() {
    // Another field may hold the focus by now, and its claim is left alone.
    if (focusedField_.Id() == Id()) focusedField_.Reset();
}

void RegisterTextComponents() {
    ComponentTypes::Register<Label>("Label");
    ComponentTypes::Register<TextField>("TextField");
}

}  // namespace engine
