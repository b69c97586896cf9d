#pragma once

#include "core/base/Singleton.h"
#include "platform/scene/Pool.h"
#include "services/analytics/ANALYTICS_STATE.h"
#include "services/analytics/AnalyticsRequest.h"

namespace zephrun {

enum class ATTACK_MODE;
enum class BuildingType;

/// The client of our analytics service. Every event also goes to the engine's analytics and to the analytics SDK.
class CustomAnalytics : public Singleton<CustomAnalytics> {
public:
    /// A profile request has succeeded, so that all other requests may go out.
    static inline bool IsAnalyticsStarted = false;
    /// The platform has answered the request for the advertising id.
    static inline bool gotRequiredInfo = false;
    /// The player's id at the analytics service.
    static inline int telvarUserID = -1;
    static constexpr std::string_view ProfileIdKey = "telvarUserID";

    bool IsAnalyticsEnabeled = true;
    Pool<AnalyticsRequest> requestList;

    // The session

    void InitKelpoAnalytics(bool enabled);
    /// False when the request is dropped, because analytics are off or the session has not started.
    bool addHttpRequest(ANALYTICS_STATE state, Json body = Json::object());
    void CloseSessionMiddle();
    /// Closes the session and ends the game, whatever the outcome.
    void CloseSession();
    static void endGame();
    static std::string getUrl(ANALYTICS_STATE state);
    static std::string getAbsoluteUrl(const std::string& path);
    AnalyticsRequest& getHttpReuestFromPool();
    void addHttpRequestbackToPool(AnalyticsRequest& request);

    // Events

    void XpLevelUP();
    static void logFtueEvent(int step, const std::string& message);
    void SourceEnergy(int64_t energy, const std::string& source);
    void SourceCoins(double coins, const std::string& source);
    void SinkCoins(double coins, const std::string& sink);
    void sendGift(const std::string& gift);
    void reciveGift(const std::string& gift);
    void attackStarted(ATTACK_MODE mode, int betX, double opponentCoins);
    void attackOver(ATTACK_MODE mode, bool objectiveComplete, double coinsEarned);
    void ExtraGifxBoxUsed();
    void ExtraGifxBoxPurchased(double price, int64_t amount);
    void CoinsPurchased(double price, int64_t amount);
    void EnergyPurchased(double price, int64_t amount);
    void TakeRevenge();
    void FriendInviteSent();
    void DefencePlaced(std::string_view defence);
    void BuildingPlaced(double coins, BuildingType type);
    void BuildingRepaired(double coins, BuildingType type, int count);
    void continusosTapEvernt(int64_t taps, bool triedDragging);
    void continusosTapEverntDuringDestroyAllTrees(int64_t taps, bool triedDragging);
    void DragEvent();

    void addEventData(std::string_view key, Json value, bool resetValues);
    /// Sends what addEventData has collected.
    void LogEvent(const std::string& title);
    void logKelpoEvent(const std::string& title);

protected:
    void onCreate() override;

private:
    static inline std::string android_notificaion_id = "None", deviceUniqueIdentifier = "None", advertisingId = "None",
                              Model = "None", appVersion = "None", resolution = "None";
    static inline std::string installerName = "Organic", installerSource = "Organic", installerTerm = "Organic",
                              installerContent = "Organic", installerCampaign = "Organic";
    /// The game clock at the last tutorial event.
    static inline int64_t ftueMillis = -1;

    static Json completeBody(ANALYTICS_STATE state, Json body);
    static void describeInstall(Json& body);
    void report(const std::string& title, std::initializer_list<Json::Member> values);
    void reportPurchase(const std::string& title, double price, int64_t amount);

    /// The parameters of the event being built: as values, and as texts for the SDK.
    Json dictionaryToSend = Json::object(), parameters = Json::object();
};

}  // namespace zephrun
