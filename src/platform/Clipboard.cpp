/*
 * Copies and pastes through SDL once its video subsystem is initialised, and otherwise through a
 * string of this process guarded by a mutex. A text that SDL refuses to take is kept in that
 * string too.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include <mutex>

namespace platform {

namespace {
std::mutex g_mutex;
std::string g_fallback;
bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::SetText(const std::string& text) {
    if (SystemClipboard() && SDL_SetClipboardText(text.c_str()) == 0) return;
    std::lock_guard lock(g_mutex);
    g_fallback = text;
}

std::string Clipboard::GetText() {
    if (SystemClipboard()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string result = text;
            // SDL allocated this text, so it is released by SDL once copied.
            SDL_free(text);
            return result;
        }
    }
    std::lock_guard lock(g_mutex);
    return g_fallback;
}

}  // namespace platform
