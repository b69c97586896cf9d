#pragma once

#include <stdexcept>
#include <string>

namespace zephrun::server {

/// The HTTP statuses in use; a refusal's "Code" is its status.
enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    Conflict = 409,
    TooLarge = 413,
    Failure = 500,
};

/// Refuses a request and undoes what it did so far. The text goes to the client, so it never quotes a value.
struct ApiError : std::runtime_error {
    ApiError(Status status, const std::string& text) : std::runtime_error(text), status(status) {}

    Status status;
};

}  // namespace zephrun::server
