/*
 * Plays at random: each move is drawn by weight and carried out through the driver as taps, drags,
 * typing, absences, a bad line or deeds of two rival players. Chance comes from the dice that the
 * caller lends, so one draw more or less changes the rest of a game for a given seed. A finger may
 * stay down from one move into the next, and faults stay on the proxy, until rest clears both.
 * Pushed news does not come through the game's listener but is fetched and handed over at fixed
 * points of the play.
 */
#include "rounds/Monkey.h"

#include <fmt/core.h>

#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "platform/draw/Screen.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/ui/Control.h"
#include "platform/ui/Interface.h"
#include "protocol/ServicePaths.h"
#include "services/push/FCMHandler.h"
#include "village/objects/BuildingController.h"

namespace rounds {

namespace {

using Fault = FaultProxy::Fault;

void tellRequest(const FaultProxy::Request& request) {
    if (request.path.find("analytics") != std::string::npos) return;
    const Json body = request.json();
    fmt::print(stderr, "    -> {} coins {} energies {}\n", request.path, body["Coins"].dump(), body["Energies"].dump());
}

// Looks for a Yes two levels below an object named Dialog. The check sits in press, which the
// moves go through, so a random tap cannot slip past it.
bool wouldQuit(Vec2 pixel) {
    const Drawable* hit = Interface::hit(Screen::fromPixel(pixel));
    return hit && hit->object().name == "Yes" && hit->object().parent()->parent()->name == "Dialog";
}

}  // namespace

// The rivals get their villages here, before the first move. Bob is one level above the given one,
// so the caller has to leave room for that.
Monkey::Monkey(ProxiedGame& stage, Dice& dice, int level, bool tellsMoves)
    : game_(stage.game),
      proxy_(stage.proxy),
      dice_(dice),
      tellsMoves_(tellsMoves),
      pushUrl_(stage.pushUrl),
      ada_("Ada", {.level = level, .coins = 3'000'000, .matches = 9, .buildings = 12}),
      bob_("Bob", {.level = level + 1, .matches = 9, .buildings = 25}) {
    // The listener gets its news in real time, which no seed repeats; deliverPushMessages does its work.
    pushProxy_.fail(std::string("/") + ServicePaths::PushPoll, Fault::drop(), FaultProxy::Always);
    // The game now polls through a proxy that drops each poll, while pushUrl_ keeps the direct
    // address for the monkey's own polls.
    Settings::current().pushUrl = pushProxy_.reroute(pushUrl_);
    if (tellsMoves) proxy_.onRequest = tellRequest;
}

void Monkey::makeMove() {
    // While the sign-in form is up, about half the moves fill it in, as random taps would hardly
    // ever get through it.
    if (game_.canTap("Passphrase") && dice_.chance(0.5)) return signIn();
    static constexpr struct {
        int weight;
        const char* name;
        void (Monkey::*make)();
    } Moves[] = {
        {40, "tap", &Monkey::tapControl},
        {6, "double tap", &Monkey::tapTwice},
        {6, "tap anywhere", &Monkey::tapAnywhere},
        {4, "hold", &Monkey::hold},
        {3, "drag", &Monkey::dragAnywhere},
        {3, "drag a piece", &Monkey::dragPiece},
        {2, "wheel", &Monkey::turnWheel},
        {5, "back", &Monkey::pressBack},
        {2, "type", &Monkey::typeSomething},
        {4, "away", &Monkey::goAway},
        {16, "idle", &Monkey::idle},
        {2, "lag", &Monkey::changeLag},
        {2, "spoil", &Monkey::spoilRequest},
        {1, "attacked", &Monkey::beAttacked},
        {1, "gifts", &Monkey::getGifts},
    };
    int weights = 0;
    for (const auto& move : Moves) weights += move.weight;
    // The weights add up to 97. Each move takes its weight off the draw until nothing is left: 40
    // still gives a tap, while 43 leaves 3 after the tap and ends at -3 with the double tap. The
    // draw is never above the sum, so the search always finds a move.
    int left = dice_.between(1, weights);
    const auto& move = *std::ranges::find_if(Moves, [&left](const auto& one) { return (left -= one.weight) <= 0; });
    tell(move.name);
    (this->*move.make)();
}

// Needed before anything that has to succeed, such as a rival's deed or the way back to the
// village.
void Monkey::rest() {
    Http::setLag(0);
    proxy_.clearFaults();
    if (Input::held()) release();
}

void Monkey::tapControl() {
    const auto controls = Interface::reachableControls();
    // Waiting lets frames pass. The caller counts frames, so a move that took none could be
    // repeated without end on an empty screen.
    if (controls.empty()) return game_.wait(0.2s);
    // It is curious: of two controls it takes the one that it knows less.
    const auto &one = dice_.pick(controls), &other = dice_.pick(controls);
    // A name that is not in the map yet counts as 0. With 3 taps against 1 the second control
    // wins, and so does the second of two equals.
    const auto& [control, point] =
        taps_[one.control->object().name] < taps_[other.control->object().name] ? one : other;
    ++taps_[control->object().name];
    tell("  " + control->object().name);
    press(Screen::toPixel(point));
    release();
}

void Monkey::tapTwice() {
    tapControl();
    // Presses where the pointer was left, even if the first tap has taken the control away. If
    // there was nothing to tap, that is the place of an earlier move.
    press(Screen::toPixel(Input::pointer()));
    release();
}

void Monkey::tapAnywhere() {
    press(anywhere());
    release();
}

// The finger stays down through the next moves.
void Monkey::hold() {
    // Nothing lets go here: the next press does so first, or rest does. Steer is preferred, as it
    // is a control that is meant to be held.
    press(game_.canTap("Steer") ? game_.pixelOf("Steer") : anywhere());
    idle();
}

void Monkey::dragAnywhere() {
    const Vec2 from = anywhere();
    press(from);
    dragTo(from, anywhere());
}

void Monkey::dragPiece() {
    const GameEngine* engine = GameEngine::Existing();
    if (!engine) return;
    std::vector<Ref<MapPiece>> pieces(engine->mapObjects.begin(), engine->mapObjects.end());
    pieces.insert(pieces.end(), engine->defenceControllers.begin(), engine->defenceControllers.end());
    // A piece that is being edited goes first; otherwise buildings and defences are drawn from one
    // list. An empty village makes this move do nothing.
    const MapPiece* piece = GameEngine::editedPiece();
    if (!piece && !pieces.empty()) piece = dice_.pick(pieces);
    if (!piece) return;
    const Vec2 from = game_.pixelOfWorld(piece->object().position() + Vec2(0, 0.5f));
    press(from);
    // The finger rests on the piece for a while before it moves, which makes this a long press and
    // not a swipe.
    game_.wait(0.7s);
    dragTo(from, anywhere());
}

void Monkey::turnWheel() {
    game_.wheel(dice_.between(-6.0f, 6.0f));
}

void Monkey::pressBack() {
    game_.back();
}

void Monkey::typeSomething() {
    static const std::string Words[] = {"Zoë 🌪", "<size=9999><b>", "\xff\xfe\xc3",
                                        " ",         "%s{}\"\\",       std::string(300, 'W')};
    game_.type(dice_.pick(Words));
    // One key follows the text, and the frame after it gives the game a chance to take the event.
    Input::post({.kind = InputEvent::Kind::Key, .key = dice_.pick(std::array{Key::Backspace, Key::Tab, Key::Return})});
    game_.frame();
}

// Two of the accounts have a village already.
void Monkey::signIn() {
    tell("sign in");
    for (const auto& [field, text] : {std::pair{"Name", dice_.pick(std::array{"Ada", "Bob", "Cy"})},
                                      {"Passphrase", ApiPlayer::Passphrase},
                                      {"Sign in", ""}}) {
        // The form can close or be covered between two fields; the rest of it is then left alone.
        if (!game_.canTap(field)) return;
        press(game_.pixelOf(field));
        release();
        game_.type(text);
    }
}

void Monkey::goAway() {
    constexpr Seconds Absences[] = {0s, 1s, 5s, 20s, 70s, 40min, 9h, 25h};
    game_.away(dice_.pick(Absences));
}

void Monkey::idle() {
    // One time in five the wait may last up to 2.5 seconds, else up to half a second.
    game_.wait(Seconds(dice_.between(0.0f, dice_.chance(0.2) ? 2.5f : 0.5f)));
}

void Monkey::changeLag() {
    // Zero is listed twice, so two draws in five take the lag away again.
    Http::setLag(dice_.pick(std::array{0, 0, 3, 20, 90}));
}

void Monkey::spoilRequest() {
    const Fault faults[] = {Fault::drop(), Fault::loseReply(), Fault::refuse(), Fault::garble("<html>")};
    const char* paths[] = {"/services/", "/api/client/", "GetCountry", "/xp"};
    const Fault& fault = dice_.pick(faults);
    const int times = dice_.between(1, 2);
    // The fault waits for the next one or two requests whose path matches, which may come many
    // moves later, unless rest clears it before.
    proxy_.fail(dice_.pick(paths), fault, times);
}

void Monkey::beAttacked() {
    letRivalAct([](Rival& rival) { rival.attack(); });
}

void Monkey::getGifts() {
    const PlayerProfile& player = PlayerProfile::getInstace();
    // Gifts are sent to a social account, which a guest does not have.
    if (player.FB_ID().empty()) return;
    letRivalAct([&player](Rival& rival) { rival.sendGifts(player.FB_ID(), player.UserId()); });
}

void Monkey::letRivalAct(const std::function<void(Rival&)>& act) {
    Rival& rival = dice_.chance(0.5) ? ada_ : bob_;
    // The monkey may have signed in as the rival, and be playing their village.
    if (rival.socialId == PlayerProfile::getInstace().FB_ID()) return;
    rest();
    try {
        act(rival);
    } catch (const std::runtime_error& refusal) {
        // Or it has had their village deleted.
        tell(refusal.what());
    }
    // Runs after a refusal too, so that news from earlier deeds does not stay behind.
    deliverPushMessages();
}

void Monkey::deliverPushMessages() {
    if (PlayerProfile::FCM_TOKEN_ANDROID.empty()) return;
    const Json poll = Json::object({{"token", PlayerProfile::FCM_TOKEN_ANDROID}, {"ack", lastMessage_}, {"wait", 0}});
    // Ada only lends her connection; the token is the game's. It goes straight to the service, as
    // the game's own address leads to the proxy that drops polls.
    const Json reply = ada_.post(pushUrl_ + ServicePaths::PushPoll, poll);
    for (const Json& message : reply["messages"].items()) {
        // The next poll acknowledges this number, so that messages already handed over are not
        // asked for again.
        lastMessage_ = message["id"].asInt64();
        sdk::Push::Message data;
        for (const auto& [key, value] : message["data"].members()) data[key] = value.asString();
        FCMHandler::Instance().OnMessageReceived(data);
    }
}

Vec2 Monkey::anywhere() {
    // Braces fix the order of the two draws, x before y. As arguments of a function they could
    // come in either order, and a seed would not repeat everywhere.
    return {dice_.between(0.0f, Screen::pixels().x), dice_.between(0.0f, Screen::pixels().y)};
}

void Monkey::press(Vec2 pixel) {
    // A second press without a release in between would be a gesture that one finger cannot make.
    // If the press is then refused, nothing is held, and the release that follows does nothing.
    if (Input::held()) release();
    if (!wouldQuit(pixel)) game_.press(pixel);
}

void Monkey::release() {
    if (Input::held()) game_.release();
}

void Monkey::dragTo(Vec2 from, Vec2 to) {
    const int steps = dice_.between(1, 20);
    // With 4 steps the finger passes a quarter, a half and three quarters of the way and ends
    // exactly on the target. Few steps make a jump, many a smooth drag.
    for (int step = 1; step <= steps; ++step) game_.move(glm::mix(from, to, static_cast<float>(step) / steps));
    release();
}

void Monkey::tell(const std::string& what) const {
    if (!tellsMoves_) return;
    Json state;
    describeGame(state);
    fmt::print(stderr, "{:8.2f} {:>12} {:>4} {:16} {:22} {}\n", Time::realNow(), state["coins"].dump(),
               state["energies"].dump(), state["state"].asString(), state["page"].asString(), what);
}

}  // namespace rounds
