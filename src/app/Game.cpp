/*
 * Starts and ends a run of the game. The constructor opens the data folder, runs a server inside
 * the game unless a settings file names another, and applies the settings of whichever it is. Only
 * then does it install the services and load the first scene. The order matters: the inner server
 * keeps its files under the data folder, and its client settings can be asked for only once it
 * exists. A bad settings file throws before any folder is opened.
 */
#include "app/Game.h"

#include <cstdlib>

#include "app/Services.h"
#include "core/text/StringConstants.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/data/Random.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/scene/App.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "scenes/loading/SplashScene.h"
#include "scenes/map/MapScene.h"
#include "sdk/Settings.h"
#include "server/Server.h"

namespace zephrun {

namespace {

std::string dataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
    return std::string(home) + "/.local/share";
}

/// A player's id and token are good on one server only, so visiting another must not overwrite them.
std::string defaultDataFolder(const std::optional<Settings>& remote) {
    constexpr size_t Digits = 12;
    const std::string own = dataHome() + "/zephrun";
    // The name comes from the secret key of the chosen environment and not from the address, so a
    // server that moves keeps its folder, while a new key starts an empty one.
    return remote ? own + "/servers/" + hash128(remote->secretKeys[remote->environment]).substr(0, Digits) : own;
}

std::optional<Settings> readSettingsFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto text = readFile(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path);
    const auto json = Json::parse(*text);
    if (!json) throw std::runtime_error("the settings file " + path + " is no valid JSON");
    return Settings::read(*json);
}

void useSettings(const Settings& chosen, const std::string& link) {
    // This refers to the shared settings, so the link set next lands there and `chosen` stays as
    // it was.
    Settings& settings = Settings::current() = chosen;
    settings.launchLink = link;
    const std::string& backEnd = settings.baseUrls[settings.environment];
    Http::trustCertificate(settings.certificate);
    Device::setServerAddress(backEnd);
    StringConstants::setPolicyHost(backEnd);
    if (!settings.privacyUrl.empty()) StringConstants::policyUrl = settings.privacyUrl;
}

}  // namespace

Game::Game(const Options& options) {
    Device::returnFreedMemory();
    const std::string& assets = Resources::folder();
    const std::optional<Settings> remote = readSettingsFile(options.settingsFile);
    DataFolder::open(options.dataFolder.empty() ? defaultDataFolder(remote) : options.dataFolder);
    if (options.seed) Random::seed(*options.seed);
    if (!remote) {
        server_ = std::make_unique<server::Server>(server::Server::Options{
            .dataFolder = DataFolder::path("server"), .assetFolder = assets, .seed = options.seed});
    }
    useSettings(remote ? *remote : Settings::read(server_->clientSettings()), options.link);

    installServices();
    Scenes::define("SplashScene", buildSplashScene);
    Scenes::define("MapScene", buildMapScene);
    Scenes::load("SplashScene");
}

Game::~Game() {
    // The inner server still runs here, since members are destroyed only after this body.
    App::shutDown();
    Preferences::save();
}

}  // namespace zephrun
