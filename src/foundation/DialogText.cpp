/*
 * Types text into a label by animating a count of letters from zero to the full length. Each step
 * shows the matching prefix of the stored content. Starting or clearing a text first stops the
 * routine still typing, so two never write to the label together.
 */
#include "foundation/DialogText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/CoroutineUtil.h"

namespace {

// Byte length of the first `letters` characters of UTF-8 text, so a letter is never cut in half.
std::size_t PrefixBytes(const std::string& text, int letters) {
    std::size_t i = 0;
    for (int n = 0; n < letters && i < text.size(); ++n) {
        // Takes the lead byte, then its continuation bytes (10xxxxxx). For "aé" and two letters, i
        // goes from 1 to 3.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

int Letters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void DialogText::OnCreate() { textTx = Owner().GetComponent<engine::Label>(); }

void DialogText::ShowText(const std::string& content, float speed, std::function<void()> onComplete) {
    CoroutineUtil::StopRunningCoroutine(typing_);
    content_ = content;
    Reveal(0);
    const int letters = Letters(content);
    // 30 letters at speed 20 take 1.5 seconds; a speed of zero or less gives 0 and avoids the
    // division.
    const float duration = speed > 0 ? static_cast<float>(letters) / speed : 0;
    engine::Ref<DialogText> self(this);
    auto step = [self](int n) {
        if (auto* d = self.Get()) d->Reveal(n);
    };
    auto done = [self, letters, onComplete = std::move(onComplete)] {
        if (auto* d = self.Get()) d->Reveal(letters);
        if (onComplete) onComplete();
    };
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        typing_ = runner->ExcuteSmoothChangeRealTime(std::function<void(int)>(step), 0, letters, duration, done);
    else
        done();
}

void DialogText::Reveal(int letters) {
    if (auto* label = textTx.Get()) label->SetText(content_.substr(0, PrefixBytes(content_, letters)));
}

void DialogText::Clear() {
    CoroutineUtil::StopRunningCoroutine(typing_);
    content_.clear();
    Reveal(0);
}

// Only empties the text; the object's active state is untouched.
void DialogText::Hide() { Clear(); }
