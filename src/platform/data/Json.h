#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// A forgiving JSON value. Reading never fails: what is absent or of the wrong type reads as 0, false or no text.
/// Objects keep their keys in insertion order, numbers are doubles, and copies are independent (and cheap).
class Json {
public:
    struct Member;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : kind_(Kind::Bool), number_(value) {}
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
    Json(T number) : kind_(Kind::Number), number_(static_cast<double>(number)) {}

    /// `Json::object({{"row", 3}, {"name", name}})`
    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    /// None for text that is no JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Compact text: whole numbers without a decimal point, bad UTF-8 replaced.
    std::string dump() const;

    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// Numbers, booleans and texts that spell a number; anything else gives the fallback.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    /// True for true, a number other than 0, and the texts "true" and "1".
    bool asBool() const;
    /// A text itself, a number or boolean as it is written, otherwise the empty text.
    std::string asString() const;

    /// The member or item; null when there is none.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool has(std::string_view key) const;
    /// The number of items or members.
    size_t size() const;
    /// Empty unless this is an array.
    std::span<const Json> items() const;
    /// Empty unless this is an object.
    std::span<const Member> members() const;

    /// Adds a member, or replaces its value in place. Anything but an object becomes one first.
    Json& set(std::string_view key, Json value);
    /// Appends an item. Anything but an array becomes one first.
    Json& push(Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Body;

    Body& bodyToChange(Kind kind);
    void write(std::string& out) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::shared_ptr<Body> body_;
};

struct Json::Member {
    Member(std::string_view key, Json value) : key(key), value(std::move(value)) {}
    bool operator==(const Member&) const = default;

    std::string key;
    Json value;
};

}  // namespace platform
