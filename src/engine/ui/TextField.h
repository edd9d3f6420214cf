#pragma once
// A one-line text entry: names, e-mail addresses, passwords. A press on it takes the keyboard
// focus (one field at a time); typed, pasted and input-method text goes in at the caret, up to a
// character limit; Enter, Back or a press anywhere else ends the edit. Its text shows through a
// label with tags off, as dots for a password, and a placeholder label shows while it is empty.
#include <functional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class TextContentType : uint8_t { Standard, Password };
BOOST_DESCRIBE_ENUM(TextContentType, Standard, Password)

// Listeners to a text field's text. A listener with an owner stops when the owner is gone, and a
// listener added or removed while the event is being told takes effect for the next telling.
class TextEvent {
public:
    using Callback = std::function<void(const std::string&)>;
    int AddListener(Callback callback, Ref<Component> owner = {});
    void RemoveListener(int id);
    void RemoveAllListeners() { entries_.clear(); }
    void Invoke(const std::string& text);

private:
    struct Entry {
        int id;
        Callback callback;
        Ref<Component> owner;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

class TextField : public Component, public PointerDownHandler {
public:
    static constexpr char32_t kPasswordDot = 0x2022;

    TextEvent onValueChanged;  // after every change of the text, typed or set
    TextEvent onEndEdit;       // when the field loses the focus

    // Replaces the text (cut to the limit, without line breaks or control characters) and puts
    // the caret at its end. Tells onValueChanged when the text changes.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    // At most this many characters (0: no limit). Unfinished input-method text does not count.
    void SetCharacterLimit(int limit);
    int CharacterLimit() const { return characterLimit_; }
    void SetContentType(TextContentType type);
    TextContentType ContentType() const { return contentType_; }
    void SetInteractable(bool interactable);
    void SetLabels(Ref<Label> text, Ref<Label> placeholder);
    int CaretIndex() const { return caret_; }

    void Focus();
    void EndEdit();
    bool IsFocused() const { return focused_; }
    // The field that has the keyboard, if any; the window asks it to start or stop text input.
    static TextField* Focused() { return focusedField_.Get(); }

    void OnPointerDown(PointerEvent& e) override;
    void OnStart() override { Refresh(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(Fields<TextField>& f) {
        f.Add("textLabel", &TextField::textLabel_);
        f.Add("placeholder", &TextField::placeholder_);
        f.Add("text", &TextField::initialText_);
        f.Add("characterLimit", &TextField::characterLimit_);
        f.Add("contentType", &TextField::contentType_);
        f.Add("caretColor", &TextField::caretColor_);
        f.Add("interactable", &TextField::interactable_);
    }
    void OnFieldsLoaded() override { SetText(initialText_); }

private:
    void Insert(std::u32string_view text);
    void Changed();
    void Refresh();
    void RestartBlink();
    std::u32string Clean(std::u32string_view text) const;

    Ref<Label> textLabel_;
    Ref<Label> placeholder_;
    std::string initialText_;
    int characterLimit_ = 0;
    TextContentType contentType_ = TextContentType::Standard;
    Color caretColor_ = Label::kInk;
    bool interactable_ = true;

    std::u32string chars_;
    std::string text_;
    std::u32string composition_;
    int caret_ = 0;
    bool focused_ = false;
    bool caretShown_ = false;
    int64_t pressedFrame_ = -1;
    double blinkStart_ = 0;

    static Ref<TextField> focusedField_;
};

}  // namespace engine
