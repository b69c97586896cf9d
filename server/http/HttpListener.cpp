/*
 * Runs an HTTP daemon that gathers each request into an exchange, asks the service for a reply and
 * sends it. A poll with nothing to deliver is suspended in the waiting room instead, without
 * holding a thread. When mail or its deadline resumes it, the daemon calls back and the same
 * request is handled afresh.
 */
#include "server/http/HttpListener.h"

#include <microhttpd.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/data/Log.h"
#include "server/api/Service.h"

namespace zephrun::server {

namespace {

/// One uses the database and one flushes it, while the others read requests and write replies.
constexpr int Threads = 8;
// A waiting poll keeps its connection, so this must cover the waiting devices and not just the
// requests at work.
constexpr int MaxConnections = 16'000;
/// Does not count while a poll waits.
constexpr int IdleSeconds = 120;

// Header names are case-insensitive in HTTP, so they are stored in lower case for lookup. Of a
// repeated header the last value stays.
MHD_Result addHeader(void* request, MHD_ValueKind, const char* key, const char* value) {
    std::string name = key;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    static_cast<Request*>(request)->headers[name] = value ? value : "";
    return MHD_YES;
}

MHD_Result send(MHD_Connection* connection, Reply& reply) {
    // The body is copied because the reply is gone before the daemon has sent it. Queueing takes a
    // reference of its own, so the pointer here may drop the first one on return.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    if (!reply.cookie.empty())
        MHD_add_response_header(response.get(), MHD_HTTP_HEADER_SET_COOKIE, reply.cookie.c_str());
    return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

}  // namespace

/// One request, from its headers to its reply. The daemon holds it between calls.
struct HttpListener::Exchange {
    // The daemon calls this several times per request: once with the headers, once per piece of
    // the body, and with a size of 0 when the body is complete. No exception may pass into the C
    // library, so a failure is logged and MHD_NO closes the connection.
    static MHD_Result onData(void* listener, MHD_Connection* connection, const char* path, const char* method,
                             const char*, const char* data, size_t* size, void** state) try {
        if (!*state) {
            auto exchange = std::make_unique<Exchange>(Exchange{{method, path}});
            // Headers are gathered in the first call, which must not answer yet, as the body is
            // still to come.
            MHD_get_connection_values(connection, MHD_HEADER_KIND, addHeader, &exchange->request);
            *state = exchange.release();
            return MHD_YES;
        }
        auto& exchange = *static_cast<Exchange*>(*state);
        if (*size == 0) return exchange.answer(*static_cast<HttpListener*>(listener), connection);
        // Setting the size to 0 tells the daemon that the whole piece was taken.
        exchange.receive({data, std::exchange(*size, 0)});
        return MHD_YES;
    } catch (const std::exception& error) {
        platform::Log::fault(std::string("server: ") + error.what());
        return MHD_NO;
    }

    static void onEnd(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        // Takes back the exchange that onData released. The state is null if the request ended
        // before one was made, and then nothing is deleted.
        const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(std::exchange(*state, nullptr)));
    }

    // One byte over the limit is enough for the service to refuse the body.
    void receive(std::string_view data) { request.body += data.substr(0, Request::MaxBody + 1 - request.body.size()); }

    // Runs again each time that a waiting poll is woken.
    MHD_Result answer(HttpListener& listener, MHD_Connection* connection) {
        Reply reply = listener.service_.handle(request);
        WaitingRoom& room = listener.waitingRoom_;
        for (const int64_t device : reply.mailedDevices) room.wake(device);
        if (!reply.wait) return send(connection, reply);

        const auto [device, patience] = *reply.wait;
        // Counted from the arrival and not from this run: a poll with 30 seconds of patience that
        // is woken after 10 has 20 left. Once time is up, the reply from this run is sent as it
        // is.
        const auto deadline = arrival + patience;
        if (WaitingRoom::Clock::now() >= deadline || !room.admit(connection, device, deadline))
            return send(connection, reply);
        // Mail may have come between the poll's look and its admission.
        if (listener.service_.hasMail(device)) room.wake(device);
        return MHD_YES;
    }

    Request request;
    WaitingRoom::Clock::time_point arrival = WaitingRoom::Clock::now();
};

HttpListener::HttpListener(Socket socket, Service& service, std::optional<Tls> tls)
    : service_(service), tls_(std::move(tls)) {
    std::vector<MHD_OptionItem> options{
        {MHD_OPTION_LISTEN_SOCKET, socket.descriptor.release(), nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, Threads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, MaxConnections, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, nullptr},
    };
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (tls_) {
        flags |= MHD_USE_TLS;
        // Points into the member, as the parameter has been moved from.
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, tls_->certificate.data()});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, tls_->key.data()});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});
    // Requests may arrive before this returns, so the service and the waiting room must be set up
    // by then.
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, Exchange::onData, this, MHD_OPTION_NOTIFY_COMPLETED,
                               Exchange::onEnd, nullptr, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    if (!daemon_)
        throw std::runtime_error(tls_ ? "cannot serve with that certificate and key" : "cannot start serving");
}

HttpListener::~HttpListener() {
    // The daemon must not be stopped while connections are suspended. Closing the room resumes
    // them and turns later polls away.
    waitingRoom_.close();
    MHD_stop_daemon(daemon_);
}

}  // namespace zephrun::server
