#include "services/analytics/CustomAnalytics.h"

#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/device/Device.h"
#include "platform/draw/Screen.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"
#include "sdk/Analytics.h"
#include "sdk/Settings.h"
#include "services/analytics/AnalyticsData.h"
#include "services/device/InstallRefferer.h"

namespace zephrun {

using enum ANALYTICS_STATE;

namespace {

using Keys = KelpoApiConstants;

constexpr size_t PoolSize = 50;

/// By ANALYTICS_STATE.
constexpr ServicePaths::Path SERVICE_MAP[] = {ServicePaths::CreateAnalyticsProfile,
                                              ServicePaths::UpdateAnalyticsProfile,
                                              ServicePaths::CloseSession,
                                              ServicePaths::UpdateGeneralParameters,
                                              ServicePaths::FireEvent,
                                              ServicePaths::ReadSession,
                                              ServicePaths::CloseSession};

/// Leaves the SDK's notifications to the SDK; the game's own come through the FCMHandler.
struct MyMessagingListener : sdk::Analytics::MessagingListener {
    bool onReceived(const Json&) override { return false; }
    bool onClicked(const Json&) override { return false; }
};

bool isProfileRequest(ANALYTICS_STATE state) {
    return state == CREATE_ANALYTICS_PROFILE || state == UPDATE_OR_GET_ANALYTICS_PROFILE;
}

}  // namespace

void CustomAnalytics::onCreate() {
    AnalyticsData::getInstance().loadEventValues();
    sdk::Analytics::get().start(Settings::current().analyticsSdkKey);
    sdk::Analytics::get().setUserProperty("registered_user", "True");
    sdk::Analytics::get().setMessagingListener(std::make_unique<MyMessagingListener>());
    requestList.source = [](Object& holder) -> AnalyticsRequest& { return holder.add<AnalyticsRequest>(); };
    while (requestList.size() < PoolSize) requestList.giveBack(requestList.source.instantiate(&object()));
}

void CustomAnalytics::InitKelpoAnalytics(bool enabled) {
    IsAnalyticsEnabeled = enabled;
    if (!enabled) return;
    if (!PlayerProfile::FCM_TOKEN_ANDROID.empty()) android_notificaion_id = PlayerProfile::FCM_TOKEN_ANDROID;
    installerName = InstallRefferer::getInstallRefferer();
    if (installerName.empty()) installerName = "Organic";
    Model = Device::model();
    deviceUniqueIdentifier = Device::uniqueId();
    appVersion = Device::appVersion();
    resolution = fmt::format("{:.0f}x{:.0f}", Screen::pixels().x, Screen::pixels().y);

    advertisingId = "None";
    gotRequiredInfo = false;
    sdk::EngineAnalytics::get().requestAdvertisingId([](const std::string& id) {
        gotRequiredInfo = true;
        advertisingId = id;
    });
    telvarUserID = Preferences::getInt(ProfileIdKey, -1);
    addHttpRequest(telvarUserID == -1 ? CREATE_ANALYTICS_PROFILE : UPDATE_OR_GET_ANALYTICS_PROFILE);
}

bool CustomAnalytics::addHttpRequest(ANALYTICS_STATE state, Json body) {
    if (!IsAnalyticsEnabeled || !(IsAnalyticsStarted || isProfileRequest(state))) return false;
    getHttpReuestFromPool().request(getAbsoluteUrl(getUrl(state)), state, completeBody(state, std::move(body)));
    return true;
}

Json CustomAnalytics::completeBody(ANALYTICS_STATE state, Json body) {
    if (state == UPDATE_GENERAL_PARAMETERS) return body;
    body.set(Keys::ATTRIBUTE_APP_ID, Json(Keys::app_ID_analytics).asInt());
    body.set(Keys::ATTRIBUTE_SECRET_KEY, Settings::current().analyticsSecretKey);
    if (!isProfileRequest(state)) return body.set(Keys::ATTRIBUTE_USER_ID, telvarUserID);

    // This service calls the back end's player id "telvarUserId", and its own "userId".
    body.set(Keys::ATTRIBUTE_telvarUserId, PlayerProfile::getInstace().UserId());
    if (state == CREATE_ANALYTICS_PROFILE) {
        body.set(Keys::ATTRIBUTE_Android_Notification_Id, android_notificaion_id);
        describeInstall(body);
        return body;
    }
    body.set(Keys::ATTRIBUTE_USER_ID, telvarUserID);
    describeInstall(body);
    if (advertisingId.empty()) body.erase(Keys::ATTRIBUTE_advtId);
    return body.set(Keys::ATTRIBUTE_Android_Notification_Id, android_notificaion_id);
}

void CustomAnalytics::describeInstall(Json& body) {
    body.set(Keys::ATTRIBUTE_deviceId, deviceUniqueIdentifier)
        .set(Keys::ATTRIBUTE_advtId, advertisingId)
        .set(Keys::ATTRIBUTE_referrer, installerName)
        .set(Keys::ATTRIBUTE_utm_source, installerSource)
        .set(Keys::ATTRIBUTE_utm_term, installerTerm)
        .set(Keys::ATTRIBUTE_utm_content, installerContent)
        .set(Keys::ATTRIBUTE_utm_campaign, installerCampaign)
        .set(Keys::ATTRIBUTE_resolution, resolution)
        .set(Keys::ATTRIBUTE_deviceModel, Model)
        .set(Keys::ATTRIBUTE_appVersion, appVersion);
}

void CustomAnalytics::CloseSessionMiddle() {
    if (addHttpRequest(CLOSE_SESSION_MIDDLE)) Log::debug("CloseSessionMiddle 111");
}

void CustomAnalytics::CloseSession() {
    if (!addHttpRequest(CLOSE_SESSION)) return endGame();
    Log::debug("CloseSession 111");
}

void CustomAnalytics::endGame() {
    UIHandler::isWantsToQuit = true;
    Util::Quit();
}

std::string CustomAnalytics::getUrl(ANALYTICS_STATE state) {
    return SERVICE_MAP[static_cast<size_t>(state)];
}

std::string CustomAnalytics::getAbsoluteUrl(const std::string& path) {
    constexpr std::string_view Placeholder = "{0}";
    std::string base = Settings::current().analyticsUrl;
    if (const size_t place = base.find(Placeholder); place != std::string::npos) {
        base.replace(place, Placeholder.size(), Keys::app_ID_analytics);
    }
    return base + path;
}

AnalyticsRequest& CustomAnalytics::getHttpReuestFromPool() {
    return requestList.take(object());
}

void CustomAnalytics::addHttpRequestbackToPool(AnalyticsRequest& request) {
    requestList.giveBack(request);
}

}  // namespace zephrun
