#pragma once

#include <functional>
#include <string>

#include "platform/scene/Time.h"

/// Facts about the machine, and what it can do beside drawing and sound. Without a window the actions do nothing.
namespace platform::Device {

/// Such as "1.0".
std::string appVersion();
/// Such as "Linux x86_64".
std::string model();
/// Random, and kept in the preferences.
std::string uniqueId();

/// True when a network is up, or when the game's server is on this machine.
bool isNetworkReachable();
void setServerAddress(const std::string& url);

/// Has large blocks, such as decoded pictures, go back to the system as soon as they are freed.
void returnFreedMemory();

void keepScreenAwake(bool awake);
/// Opens an http(s) address in the browser; any other is refused.
void openUrl(const std::string& url);
/// The address that openUrl accepted last.
const std::string& lastOpenedUrl();
void setClipboard(const std::string& text);
/// The text that setClipboard was given last.
const std::string& lastCopiedText();

/// A game controller that can rumble is attached.
bool canRumble();
void rumble(Seconds time);

}  // namespace platform::Device
