/*
 * Translates SDL events into InputEvents and posts them, dropping the types it has no use for.
 * Mouse positions come in window points and are scaled by the display's density, while finger
 * positions come as shares of the window and are scaled by its size in pixels. Both then pass
 * through Screen. Typed characters travel as text, apart from the few keys that are posted as
 * keys.
 */
#include "platform/device/SdlInput.h"

#include <SDL.h>

#include <memory>

#include "platform/draw/Screen.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

using Kind = InputEvent::Kind;

void postKey(const SDL_KeyboardEvent& event) {
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Back},
                                                           {SDLK_AC_BACK, Key::Back},
                                                           {SDLK_RETURN, Key::Return},
                                                           {SDLK_KP_ENTER, Key::Return},
                                                           {SDLK_TAB, Key::Tab},
                                                           {SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_r, Key::R}};
    for (const auto& [code, key] : Keys) {
        // A held key sends repeats, and only Backspace lets them through; holding Escape posts
        // Back once.
        if (event.keysym.sym == code && (!event.repeat || key == Key::Backspace))
            Input::post({.kind = Kind::Key, .key = key});
    }
    // Pasted text is posted just like typed text. SDL returns a copy of the clipboard that the
    // caller must release with SDL_free.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::post({.kind = Kind::Text, .text = pasted.get()});
    }
}

// SDL's finger ids have 64 bits. Keeping the low 31 makes the number fit an int without turning
// negative, and the same for a finger's press, moves and release.
void postFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    Input::post({.kind = kind,
                 .position = Screen::fromPixel(Vec2(event.x, event.y) * Screen::pixels()),
                 .finger = static_cast<int>(event.fingerId & 0x7fffffff)});
}

}  // namespace

void postSdlInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    const auto postMouse = [pixelsPerPoint](Kind kind, int x, int y) {
        Input::post({.kind = kind, .position = Screen::fromPixel(Vec2(x, y) * pixelsPerPoint)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return postMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x,
                             event.button.y);
        case SDL_MOUSEMOTION: return postMouse(Kind::Move, event.motion.x, event.motion.y);
        // The precise value keeps parts of a notch, as smooth wheels and touchpads send them.
        case SDL_MOUSEWHEEL: return Input::post({.kind = Kind::Wheel, .notches = event.wheel.preciseY});
        case SDL_FINGERDOWN: return postFinger(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION: return postFinger(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return postFinger(Kind::Release, event.tfinger);
        case SDL_KEYDOWN: return postKey(event.key);
        case SDL_TEXTINPUT: return Input::post({.kind = Kind::Text, .text = event.text.text});
        default: break;
    }
}

}  // namespace platform
