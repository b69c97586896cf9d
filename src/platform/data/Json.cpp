/*
 * Holds a JSON value that is cheap to copy, with a parser and a writer. Numbers and booleans live
 * in the value itself; texts, lists and objects live in a Body that copies share. Every change
 * goes through bodyToChange, which gives the value a Body of its own first. Parsing lets
 * nlohmann's reader report events to Reader, which builds the tree with set and push. Reading is
 * lenient: a wrong kind or a missing key gives a fallback, an empty result or null, never an
 * error.
 */
#include "platform/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/data/Numbers.h"

namespace platform {

/// Shared between copies until one of them changes.
struct Json::Body {
    static constexpr size_t IndexedFrom = 24;

    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    /// Only large objects, such as a map's 8,100 cells, pay for an index.
    std::map<std::string, size_t, std::less<>> index;

    std::optional<size_t> find(std::string_view key) const {
        // The index is either empty or covers every member, so a key that it lacks is absent and
        // needs no scan.
        if (!index.empty()) {
            const auto found = index.find(key);
            return found == index.end() ? std::nullopt : std::optional(found->second);
        }
        const auto found = std::ranges::find(members, key, &Member::key);
        return found == members.end() ? std::nullopt : std::optional<size_t>(found - members.begin());
    }

    void indexNewMembers() {
        if (members.size() < IndexedFrom) return;
        // Keys are unique, so the index's size is the position of the first member not yet in it.
        // The 24th member brings in all 24 at once, and each later one only itself.
        for (size_t i = index.size(); i < members.size(); ++i) index.emplace(members[i].key, i);
    }
};

namespace {

// Lookups return a reference to this when they find nothing, which lets json["a"]["b"] run through
// a missing "a".
const Json Null;

// Builds the tree from the parser's events; an event that returns false ends the parse. Containers
// not yet closed wait in a stack, each with the key of the member being read inside it, not its
// own key. For {"a":[1]} the object holds "a" while the list is open above it.
class Reader : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Json::object()); }
    bool start_array(size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(string_t& text) override {
        open_.back().key = std::move(text);
        return true;
    }

private:
    static constexpr size_t MaxDepth = 64;

    bool open(Json container) {
        open_.emplace_back("", std::move(container));
        // The 65th level of nesting ends the parse. This bounds the recursion of write and of
        // comparison for parsed values.
        return open_.size() <= MaxDepth;
    }

    bool close() {
        Json finished = std::move(open_.back().value);
        // The finished container leaves the stack before it is added, so that add sees its parent,
        // whose key is still waiting.
        open_.pop_back();
        return add(std::move(finished));
    }

    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto& [key, container] = open_.back(); container.isArray()) {
            container.push(std::move(value));
        } else {
            // A repeated key replaces the earlier value and keeps its place: {"a":1,"a":2} holds a
            // single "a" of 2.
            container.set(key, std::move(value));
        }
        return true;
    }

    std::vector<Json::Member> open_;
};

std::string quoted(const std::string& text) {
    // Nearly every key and text needs no escaping, and the library's writer is costly to set up.
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::ranges::all_of(text, isPlain)) return '"' + text + '"';
    // The replace handler puts U+FFFD for invalid UTF-8, where the default one would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string numberText(double number) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) return "0";
    // Whole numbers are written without a fraction or exponent, 5.0 as "5". The bound lies just
    // below the largest int64_t, about 9.22e18; anything larger goes to fmt, which writes the
    // shortest text that reads back the same.
    if (number == std::trunc(number) && std::abs(number) < 9e18) return std::to_string(saturate(number));
    return fmt::format("{}", number);
}

}  // namespace

Json::Json(std::string text) {
    bodyToChange(Kind::String).text = std::move(text);
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    // Makes an object even from no members, so that the result is {} and not null.
    result.bodyToChange(Kind::Object);
    for (const auto& [key, value] : members) result.set(key, value);
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.bodyToChange(Kind::Array).items = items;
    return result;
}

std::optional<Json> Json::parse(std::string_view text) {
    Reader reader;
    // The parser also refuses text that goes on after the value.
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.result);
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const {
    const char* separator = "";
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += asBool() ? "true" : "false"; break;
        case Kind::Number: out += numberText(number_); break;
        case Kind::String: out += quoted(asString()); break;
        case Kind::Array:
            out += '[';
            for (const Json& item : items()) {
                // Gives the empty separator the first time and a comma from then on.
                out += std::exchange(separator, ",");
                item.write(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const auto& [key, value] : members()) {
                out.append(std::exchange(separator, ",")).append(quoted(key)).append(":");
                value.write(out);
            }
            out += '}';
            break;
    }
}

double Json::asDouble(double fallback) const {
    if (isNumber() || isBool()) return number_;
    if (!isString()) return fallback;
    // A text may hold a number too. One that does not parse, or is not finite, gives the fallback,
    // as do null, lists and objects.
    const auto number = parseNumber<double>(asString());
    return number && std::isfinite(*number) ? *number : fallback;
}

float Json::asFloat(float fallback) const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped first because converting a double beyond float's range is undefined; 1e300 becomes
    // the largest float.
    return static_cast<float>(std::clamp(asDouble(fallback), -Largest, Largest));
}

int Json::asInt(int fallback) const {
    return saturate<int>(asDouble(fallback));
}

int64_t Json::asInt64(int64_t fallback) const {
    // The way through double keeps whole numbers exact only up to 2^53: 9007199254740993 comes out
    // as 9007199254740992.
    return saturate(asDouble(static_cast<double>(fallback)));
}

bool Json::asBool() const {
    if (!isString()) return number_ != 0;
    const std::string text = asString();
    // No other text counts as true, not even "TRUE" or "2".
    return text == "true" || text == "1";
}

std::string Json::asString() const {
    if (isString()) return body_ ? body_->text : std::string();
    // Numbers and booleans give their JSON spelling, such as "5" or "true"; null, lists and
    // objects give an empty text.
    return isNumber() || isBool() ? dump() : std::string();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = body_ ? body_->find(key) : std::nullopt;
    return found ? body_->members[*found].value : Null;
}

const Json& Json::operator[](size_t index) const {
    return index < items().size() ? items()[index] : Null;
}

bool Json::has(std::string_view key) const {
    return body_ && body_->find(key);
}

size_t Json::size() const {
    // A Body is replaced when the kind changes, so at most one of the two is filled. A text has
    // size 0.
    return items().size() + members().size();
}

// The span looks into the Body, so it must not be used after this value has been changed or
// destroyed.
std::span<const Json> Json::items() const {
    return body_ ? body_->items : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    return body_ ? body_->members : std::span<const Member>();
}

Json& Json::set(std::string_view key, Json value) {
    // A value of another kind loses its contents here and becomes an object. An object keeps its
    // members, and a known key keeps its position.
    Body& body = bodyToChange(Kind::Object);
    if (const auto found = body.find(key)) {
        body.members[*found].value = std::move(value);
    } else {
        body.members.emplace_back(key, std::move(value));
        body.indexNewMembers();
    }
    return *this;
}

Json& Json::push(Json value) {
    bodyToChange(Kind::Array).items.push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key) {
    // Leaves early so that a missing key neither copies a shared Body nor turns another kind into
    // an object.
    if (!has(key)) return;
    Body& body = bodyToChange(Kind::Object);
    body.members.erase(body.members.begin() + *body.find(key));
    // The members behind the erased one have moved up, so their positions are stale. The index is
    // rebuilt whole, or stays empty when fewer than 24 members are left.
    body.index.clear();
    body.indexNewMembers();
}

bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_) return false;
    if (isString()) return asString() == other.asString();
    // Order counts for members as well: {"a":1,"b":2} and {"b":2,"a":1} differ.
    return number_ == other.number_ && std::ranges::equal(items(), other.items()) &&
           std::ranges::equal(members(), other.members());
}

// Gives a Body that only this value holds. Another kind starts with an empty one, a shared one is
// copied, and one held alone is changed in place. The copy is one level deep, since the items and
// members inside go on sharing their own bodies.
Json::Body& Json::bodyToChange(Kind kind) {
    if (kind_ != kind || !body_) {
        body_ = std::make_shared<Body>();
    } else if (body_.use_count() > 1) {
        body_ = std::make_shared<Body>(*body_);
    }
    kind_ = kind;
    // Clears what a former number or boolean left, because comparison and asBool read this field
    // for lists and objects too.
    number_ = 0;
    return *body_;
}

}  // namespace platform
