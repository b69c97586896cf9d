#pragma once

/// What every reply of the back end says about its outcome.
namespace zephrun::ReplyKeys {

inline constexpr const char* Result = "Result";
inline constexpr const char* Ok = "OK";
/// The "Result" of a failure, and the key of its text.
inline constexpr const char* Error = "Error";
inline constexpr const char* Code = "Code";
/// Beside `CodeAccountHasProfile`: the id of that profile.
inline constexpr const char* UserIdFound = "User Id Found";

inline constexpr int CodeAccountHasProfile = 208;
inline constexpr int CodeNoSuchUser = 209;
/// At start-up: the profile exists, but neither this device nor the account that it shows holds it.
inline constexpr int CodeProfileNotHeld = 210;

inline constexpr const char* SessionCookie = "PHPSESSID";

}  // namespace zephrun::ReplyKeys
