/*
 * Turns one line of text into a call on the Driver, and its outcome into JSON. execute() splits
 * off the first word, answers look and map itself and finds other words in the Commands table,
 * whose functions parse the rest of the line. A standard exception on the way becomes an answer
 * with ok false and its message, so a bad line does not end the session.
 */
#include <map>

#include "platform/data/Numbers.h"
#include "platform/draw/Screen.h"
#include "platform/scene/App.h"
#include "support/game/Autopilot.h"
#include "support/game/Driver.h"

namespace support {

namespace {

std::pair<std::string, std::string> splitFirstWord(const std::string& line) {
    const size_t blank = line.find(' ');
    // Only the first blank splits: "type hello world" gives "type" and "hello world". A line
    // without a blank gives an empty second part.
    return {line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)};
}

float number(const std::string& text) {
    const auto value = parseNumber<float>(text);
    // Infinity and NaN may parse, but they make no usable time or position, so they are refused
    // too.
    if (!value || !std::isfinite(*value)) throw std::runtime_error("\"" + text + "\" is no number");
    return *value;
}

Seconds duration(const std::string& text) {
    if (number(text) < 0) throw std::runtime_error("time only runs forwards");
    return Seconds(number(text));
}

Vec2 point(const std::string& text) {
    const auto [x, y] = splitFirstWord(text);
    return {number(x), number(y)};
}

// Two numbers mean a pixel and anything else a control's name: "120 45" taps a point, "Sign in" a
// control.
void tapNameOrPoint(Driver& driver, const std::string& target) {
    const auto [x, y] = splitFirstWord(target);
    if (parseNumber<float>(x) && parseNumber<float>(y)) return driver.tap(point(target));
    driver.tap(target);
}

void play(Driver& driver, const std::string& what) {
    if (what == "tutorial") return Autopilot::playTutorial(driver);
    if (what == "attack") return Autopilot::playAttack(driver);
    if (what == "level") return Autopilot::playLevel(driver);
    throw std::runtime_error("the autopilot plays tutorial, attack or level");
}

using Rest = const std::string&;

// The values are plain function pointers, so the lambdas cannot capture; whatever they need comes
// in through the driver and the rest of the line.
const std::map<std::string, void (*)(Driver&, Rest)> Commands = {
    {"wait", [](Driver& driver, Rest rest) { driver.wait(duration(rest)); }},
    {"tap", tapNameOrPoint},
    {"press", [](Driver& driver, Rest rest) { driver.press(point(rest)); }},
    {"move", [](Driver& driver, Rest rest) { driver.move(point(rest)); }},
    {"release", [](Driver& driver, Rest) { driver.release(); }},
    {"wheel", [](Driver& driver, Rest rest) { driver.wheel(number(rest)); }},
    {"back", [](Driver& driver, Rest) { driver.back(); }},
    {"type", [](Driver& driver, Rest rest) { driver.type(rest); }},
    {"away", [](Driver& driver, Rest rest) { driver.away(duration(rest)); }},
    {"shot", [](Driver& driver, Rest rest) { driver.shot(rest); }},
    {"play", play},
    {"quit", [](Driver& driver, Rest) { driver.quit(); }},
};

}  // namespace

Json Driver::execute(const std::string& line) {
    Json answer = Json::object({{"ok", true}});
    try {
        const auto [word, rest] = splitFirstWord(line);
        if (word == "look") {
            // The members of look are set beside ok at the top level, whereas map puts its array
            // under a key of its own.
            const Json seen = look();
            for (const auto& [key, value] : seen.members()) answer.set(key, value);
        } else if (word == "map") {
            answer.set("pieces", describeMap());
        } else if (const auto command = Commands.find(word); command != Commands.end()) {
            command->second(*this, rest);
        } else {
            throw std::runtime_error("unknown command \"" + word + "\"");
        }
        return answer;
    } catch (const std::exception& error) {
        return answer.set("ok", false).set("error", error.what());
    }
}

}  // namespace support
