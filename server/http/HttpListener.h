#pragma once

#include <optional>
#include <string>

#include "server/http/Socket.h"
#include "server/http/WaitingRoom.h"

struct MHD_Daemon;

namespace zephrun::server {

class Service;

/// Carries HTTP requests to the service, on a few threads of its own.
class HttpListener {
public:
    /// PEM texts.
    struct Tls {
        std::string certificate;
        std::string key;
    };

    HttpListener(Socket socket, Service& service, std::optional<Tls> tls);
    ~HttpListener();

private:
    struct Exchange;

    Service& service_;
    std::optional<Tls> tls_;
    WaitingRoom waitingRoom_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace zephrun::server
