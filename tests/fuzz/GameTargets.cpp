/*
 * Prepares the targets for back-end replies, push messages, invitation links and rich text. Each
 * function collects genuine material once, while the game is in its village, and returns a closure
 * that distorts it and hands it to the game's own handler on each run. The game lives on between
 * runs, so the closures that change its state run it for some frames and rebuild the village
 * afterwards.
 */
#include "backend/replies/Replies.h"
#include "backend/requests/Zip.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "fuzz/Targets.h"
#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "platform/scene/Scenes.h"
#include "protocol/ServicePaths.h"
#include "services/push/FCMHandler.h"
#include "village/inventory/DefenceManager.h"
#include "widgets/Widgets.h"

namespace fuzz {

namespace {

/// Lets banners, popups and timers get on within a few frames.
void hurry(Driver& game, int frames) {
    for (; frames > 0; --frames) {
        // Set before each frame, so the speed holds even if the game sets a scale of its own
        // meanwhile.
        Time::setScale(30);
        game.frame();
    }
    Time::setScale(1);
    drawFrame();
}

Json startUpReply(ApiPlayer& self) {
    return self.call(ServicePaths::InitGame,
                     Json::object({{"extraParams", Json::object({{"android_notificaion_id", self.pushToken}})}}));
}

}  // namespace

// Takes the start-up reply and the objective from the back end and builds the other replies by
// hand around them. The start-up reply also serves to restore the player after each run.
Target replies(Driver& game, ApiPlayer& self) {
    using enum HTTP_STATE;
    const Json start = startUpReply(self);
    const Json& opponent = start["opponenetProfile"];
    const Json person = Json::object({{"userId", 5}, {"fb_id", "5"}, {"name", "Ada"}, {"picUrl", ""}, {"avtar", 3}});
    const Json gift = Json::object({{"giftAutoId", 1}, {"giftId", 1}, {"giftOtherInformation", person}});
    const std::vector<std::pair<HTTP_STATE, Json>> genuine = {
        {INIT_API, start},
        {XP_LEVEL_UP, start},
        {GET_NEW_OPPONENT, Json::object({{"profile", opponent}})},
        {GET_OBJECTIVE, self.call(ServicePaths::GetObjective,
                                  Json::object({{"opponentUserId", opponent["userId"]}, {"supplyCount", 1}}))},
        {GET_TIME, Json::object({{"Time", start["time"]}, {"Country", "DE"}})},
        {RECIEVE_GIFTS_BACKGROUND, Json::object({{"gifts", Json::array({gift, gift})}})},
        {GET_FRIENDS_BACKGROUND, Json::object({{"Data", Json::array({person, person})}})},
    };
    return [&game, start, genuine](FuzzedDataProvider& input) {
        const auto& [kind, reply] = genuine[input.ConsumeIntegralInRange<size_t>(0, genuine.size() - 1)];
        const Json distorted = distort(reply, input);
        // The handlers are given only what isComplete lets through, so this check is under test as
        // much as they are.
        if (Replies::isComplete(kind, distorted)) Replies::handle(kind, {distorted, {}, {}});
        // An objective gets 30 frames instead of 6, and its in-game display has to be switched off
        // again afterwards.
        hurry(game, kind == GET_OBJECTIVE ? 30 : 6);
        if (kind == GET_OBJECTIVE) UIHandler::Instance().enableIngameHud(false);
        UIHandler::Instance().HidePage(UIHandler::Instance().currentPage);
        visitVillage(game);
        // Restored last, so the visit above still builds the village from whatever the distorted
        // reply left in the profile. The next run then starts from genuine data.
        PlayerProfile::getInstace().setData(start, true, false, true);
    };
}

// Builds a raid report from the player's real buildings and defences, so that an undistorted
// message fits the village it arrives in.
Target pushMessages(Driver& game, ApiPlayer&) {
    const PlayerProfile& player = PlayerProfile::getInstace();
    const Json genuine = Json::object({{"type", 1},
                                       {"UrXP", player.CurrentXp()},
                                       {"userId", 5},
                                       {"opponentUserId", 6},
                                       {"name", "Ada"},
                                       {"picUrl", ""},
                                       {"avtar", 3},
                                       {"isRaid", true},
                                       {"Coins", 500},
                                       {"positions", player.getPostionsJson()},
                                       {"defenceData", DefenceManager::getJson()}});
    return [&game, genuine](FuzzedDataProvider& input) {
        const Json distorted = distort(genuine, input);
        sdk::Push::Message message;
        for (const auto& [key, value] : distorted.members()) {
            // Objects and arrays with content travel as JSON, compressed and then in Base64; the
            // other values travel as plain text. The damage falls between the two steps, so the
            // Base64 stays well formed and the decompressor meets the bad bytes.
            message[key] = value.size() > 0 ? toBase64(damage(bzip2Compress(value.dump()), input)) : value.asString();
        }
        // One message in eight also carries additionalData, which goes in as plain JSON text.
        if (input.ConsumeIntegralInRange(0, 7) == 7) {
            message["additionalData"] = distort(Json::object({{"type", 100}, {"giftId", 1}}), input).dump();
        }
        FCMHandler::Instance().OnMessageReceived(message);
        hurry(game, 16);
        visitVillage(game);
    };
}

Target links(Driver&, ApiPlayer&) {
    return [genuine = Json(FCMHandler::invitePayload())](FuzzedDataProvider& input) {
        const std::string link = FCMHandler::getCustomInviteUri(distort(genuine, input).asString(), "AppInvite");
        // Links arrive both percent-encoded and plain, and the damage comes after the encoding, so
        // it can break an escape sequence as well.
        FCMHandler::Instance().OnDynamicLink(damage(input.ConsumeBool() ? percentEncode(link) : link, input));
        // This takes all the input that is left, so it must come after every other choice.
        FCMHandler::Instance().OnDynamicLink(input.ConsumeRemainingBytesAsString());
        // Reading the invitation back exercises what the links may have left in the profile.
        PlayerProfile::getInstace().getAppInviteData();
    };
}

// Sets up one label on an empty scene and reuses it for all runs. The closure holds a reference to
// it, so the scene must not be replaced while this target is in use.
Target richText(Driver& game, ApiPlayer&) {
    Scenes::define("Empty", [] {});
    Scenes::load("Empty");
    game.frame();
    Text& text = withIcons(label(screenCanvas(Object::root(), "Text", CanvasOrder::System).object(), filling(), 30));
    return [&text](FuzzedDataProvider& input) {
        // Tags come in parts, so they can turn out complete, nested, unclosed or with odd values,
        // as in "<size=" followed by "-1".
        constexpr const char* Pieces[] = {"<color=", "#ff00ff",  "red",     "<size=",   "400",  "-1",
                                          ">",       "</color>", "</size>", "<a href=", "</a>", "Coins",
                                          "star",    " ",        "\n",      "\x02",     "\x03"};
        text.object().place(Anchor::Center, {0, 0},
                            Vec2(input.ConsumeIntegral<uint8_t>(), input.ConsumeIntegral<uint8_t>()));
        text.style.wrap = input.ConsumeBool();
        std::string content;
        // Each round uses up at least the input of its ConsumeBool, so the loop ends.
        while (input.remaining_bytes() > 0) {
            content += input.ConsumeBool() ? input.PickValueInArray(Pieces) : input.ConsumeRandomLengthString(6);
        }
        text.setText(content);
        // The result does not matter; the call is there to run the code that strips the markup.
        text.plainText();
        drawFrame();
    };
}

}  // namespace fuzz
