#pragma once
#include <string>

namespace platform {

// Copy and paste of text (an account code, a support number). Uses the system clipboard once the
// window is up; before that, and without a display, a clipboard of this process only. Main
// thread only, as SDL's video functions are.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace platform
