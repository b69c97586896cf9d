/*
 * Answers questions about the machine through SDL, uname and the list of network links, and passes
 * desktop requests on to SDL. The last opened address and copied text are stored before the check
 * for a desktop, so they can be read back without a window too. The answer about the network also
 * depends on the address last given to setServerAddress.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sodium.h>
#include <sys/utsname.h>

#include <memory>

#include "platform/data/Encoding.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/net/Address.h"
#include "platform/storage/Preferences.h"

namespace platform::Device {

namespace {

bool serverIsLocal = false;
std::string openedUrl;
std::string copiedText;

// SDL names no driver until its video part is running, which counts as no desktop.
bool hasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

// Searches anew on each call, so a controller plugged in later is found. One that is not open yet
// is opened and stays open; the next call then finds it by its instance id instead of opening it
// again.
SDL_GameController* rumblingController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller && SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller)) return controller;
    }
    return nullptr;
}

}  // namespace

std::string appVersion() {
    return ZEPHRUN_VERSION;
}

std::string model() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

std::string uniqueId() {
    constexpr const char* Key = "deviceUniqueId";
    // The new id is saved at once, so that the next start reads the same one.
    if (Preferences::getString(Key).empty()) {
        std::string noise(32, '\0');
        randombytes_buf(noise.data(), noise.size());
        Preferences::setString(Key, hash128(noise));
        Preferences::save();
    }
    return Preferences::getString(Key);
}

void setServerAddress(const std::string& url) {
    serverIsLocal = Address::parse(url).value_or(Address{}).loopback;
}

bool isNetworkReachable() {
    ifaddrs* first = nullptr;
    // A failed query counts as reachable: only a list that was read and shows no running link
    // gives false.
    if (serverIsLocal || getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // The loopback link runs without a network as well, so it proves nothing.
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

// Setting the threshold by hand also stops glibc from adjusting it.
void returnFreedMemory() {
#ifdef __GLIBC__
    // Left alone, the threshold rises with every island that is freed.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

void keepScreenAwake(bool awake) {
    if (hasDesktop()) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void openUrl(const std::string& url) {
    // A refused address leaves the remembered one as it was.
    if (!Address::parse(url)) return Log::warning("Only web addresses are opened");
    openedUrl = url;
    if (hasDesktop() && SDL_OpenURL(url.c_str()) != 0) Log::warning("Cannot open {}: {}", url, SDL_GetError());
}

const std::string& lastOpenedUrl() {
    return openedUrl;
}

void setClipboard(const std::string& text) {
    copiedText = text;
    if (hasDesktop()) SDL_SetClipboardText(text.c_str());
}

const std::string& lastCopiedText() {
    return copiedText;
}

bool canRumble() {
    return rumblingController() != nullptr;
}

void rumble(Seconds time) {
    constexpr Uint16 Strength = 0x6000;
    if (SDL_GameController* controller = rumblingController()) {
        // SDL wants whole milliseconds: 0.25 s gives 250, and a negative time gives 0.
        SDL_GameControllerRumble(controller, Strength, Strength, saturate<Uint32>(time.count() * 1000.0));
    }
}

}  // namespace platform::Device
