#include "app/Game.h"

#include <cstdlib>

#include "app/Services.h"
#include "core/text/StringConstants.h"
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

std::string defaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::string(dataHome) + "/zephrun";
    }
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
    return std::string(home) + "/.local/share/zephrun";
}

Json readSettingsFile(const std::string& path) {
    const auto text = readFile(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path);
    const auto json = Json::parse(*text);
    if (!json) throw std::runtime_error("the settings file " + path + " is no valid JSON");
    return *json;
}

void useSettings(const Json& json, const std::string& link) {
    Settings& settings = Settings::current() = Settings::read(json);
    settings.launchLink = link;
    const std::string& backEnd = settings.baseUrls[settings.environment];
    Http::trustCertificate(settings.certificate);
    Device::setServerAddress(backEnd);
    StringConstants::setPolicyHost(backEnd);
}

}  // namespace

Game::Game(const Options& options) {
    const std::string& assets = Resources::folder();
    DataFolder::open(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
    if (options.seed) Random::seed(*options.seed);
    if (options.settingsFile.empty()) {
        server_ = std::make_unique<server::Server>(server::Server::Options{
            .dataFolder = DataFolder::path("server"), .assetFolder = assets, .seed = options.seed});
    }
    useSettings(server_ ? server_->clientSettings() : readSettingsFile(options.settingsFile), options.link);

    installServices();
    Scenes::define("SplashScene", buildSplashScene);
    Scenes::define("MapScene", buildMapScene);
    Scenes::load("SplashScene");
}

Game::~Game() {
    App::shutDown();
    Preferences::save();
}

}  // namespace zephrun
