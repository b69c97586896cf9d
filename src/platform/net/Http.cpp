/*
 * Runs HTTP requests side by side on one curl multi handle. A Transfer owns a TransferState, which
 * registers itself with the shared Client and goes from Queued through Running and Ended to
 * Reported. Http::poll() drives curl, whose callbacks collect the reply in the state; end() then
 * settles it or starts on the address of a redirect. Only poll() sets Reported, which done()
 * reads, so a transfer is never done unless poll() keeps being called.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "platform/net/Address.h"

namespace platform {

// Its address is registered with the Client and given to curl as callback data, so it must stay in
// one place. Transfer holds it by pointer and can itself be moved.
struct TransferState {
    enum class Stage { Queued, Running, Ended, Reported };

    explicit TransferState(HttpMessage message);
    ~TransferState();

    void start();
    void configure(const Address& address);
    void end(CURLcode result);
    void fail(std::string why);
    void release();

    HttpMessage message;
    Stage stage = Stage::Queued;
    CURL* curl = nullptr;
    curl_slist* requestHeaders = nullptr;
    int redirects = 0;
    int lag = 0;

    std::string error;
    long status = 0;
    std::string body;
    std::vector<std::string> replyHeaders;
};

namespace {

using Stage = TransferState::Stage;

/// Outlives every transfer, also one that a static holds.
struct Client {
    CURLM* multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    /// In the order of their making.
    std::vector<TransferState*> transfers;
    std::string certificate;
    bool lockstep = false;
    int lag = 0;
};

Client& client() {
    // The union's empty destructor leaves the client alive at exit, so that a static Transfer can
    // still unregister.
    static union Lasting {
        Lasting() : client() {}
        ~Lasting() {}
        Client client;
    } lasting;
    return lasting.client;
}

size_t receiveBody(char* bytes, size_t, size_t count, TransferState* transfer) {
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which end() reports
    // as a reply too long.
    if (transfer->body.size() + count > transfer->message.maxReplyBytes) return 0;
    transfer->body.append(bytes, count);
    return count;
}

size_t receiveHeader(char* bytes, size_t, size_t count, TransferState* transfer) {
    constexpr size_t MostHeaders = 200;
    const std::string_view line(bytes, count);
    // For a blank line the search gives npos, and npos + 1 is 0, so an empty string is stored and
    // counts towards the limit too.
    transfer->replyHeaders.emplace_back(line.substr(0, line.find_last_not_of("\r\n") + 1));
    return transfer->replyHeaders.size() <= MostHeaders ? count : 0;
}

void perform() {
    int count = 0;
    curl_multi_perform(client().multi, &count);
    while (const CURLMsg* news = curl_multi_info_read(client().multi, &count)) {
        // The result is passed on by value because end() removes the handle, after which `news` is
        // no longer valid. The search relies on every handle in the multi belonging to a
        // registered transfer.
        const auto transfer = std::ranges::find(client().transfers, news->easy_handle, &TransferState::curl);
        (*transfer)->end(news->data.result);
    }
}

/// A long poll gets a moment to bring the news that was waiting for it.
void runToItsEnd(TransferState& transfer) {
    using Steady = std::chrono::steady_clock;
    const auto patienceEnds = transfer.message.longPoll ? Steady::now() + 15ms : Steady::time_point::max();
    transfer.start();
    // A redirect sets Running again and so keeps the loop going. A long poll still running after
    // 15 ms is left to later polls.
    for (perform(); transfer.stage == Stage::Running && Steady::now() < patienceEnds; perform()) {
        curl_multi_poll(client().multi, nullptr, 0, 5, nullptr);
    }
}

}  // namespace

TransferState::TransferState(HttpMessage request) : message(std::move(request)), lag(client().lag) {
    client().transfers.push_back(this);
    if (!client().lockstep) start();
}

TransferState::~TransferState() {
    release();
    std::erase(client().transfers, this);
}

void TransferState::release() {
    if (!curl) return;
    // The handle leaves the multi before its cleanup, and the header list is freed last because
    // curl uses it without copying.
    curl_multi_remove_handle(client().multi, curl);
    curl_easy_cleanup(std::exchange(curl, nullptr));
    curl_slist_free_all(std::exchange(requestHeaders, nullptr));
}

void TransferState::fail(std::string why) {
    release();
    error = std::move(why);
    body.clear();
    stage = Stage::Ended;
}

void TransferState::start() {
    const auto address = Address::parse(message.url);
    // A refused address ends the transfer like any other failure, so the caller hears of it
    // through a later poll.
    if (!address) return fail("The address is no web address");
    if (!address->secure && !address->loopback) return fail("Plain http is for this machine only");
    curl = curl_easy_init();
    configure(*address);
    curl_multi_add_handle(client().multi, curl);
    stage = Stage::Running;
}

void TransferState::configure(const Address& address) {
    curl_easy_setopt(curl, CURLOPT_URL, message.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Each redirect gets a new handle and with it the whole timeout again.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(message.timeout.count() * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    if (address.loopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (std::string& pem = client().certificate; !pem.empty()) {
        curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (!message.body.empty()) {
        // curl reads the body in place, so message.body must stay unchanged until release(). Its
        // size is passed because it may hold null bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, message.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(message.body.size()));
    }
    requestHeaders = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : message.headers) {
        const std::string line = name + ": " + value;
        // A line break would let one header add others, so such a header is left out.
        if (line.find_first_of("\r\n") == std::string::npos)
            requestHeaders = curl_slist_append(requestHeaders, line.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, requestHeaders);
}

void TransferState::end(CURLcode result) {
    constexpr int MostRedirects = 5;
    if (result != CURLE_OK)
        return fail(result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result));
    const char* redirect = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect);
    // Copied, as the text belongs to the handle that release() frees. A request with a body is not
    // sent on: it ends with the redirect's own status.
    const std::string next = redirect && message.body.empty() ? redirect : "";
    release();
    stage = Stage::Ended;
    if (next.empty()) return;

    // Followed by hand, so that each address is checked and no cookie travels to another host.
    if (++redirects > MostRedirects) return fail("Too many redirects");
    message.url = next;
    message.headers.clear();
    body.clear();
    replyHeaders.clear();
    start();
}

Transfer::Transfer(HttpMessage message) : state_(std::make_unique<TransferState>(std::move(message))) {}
Transfer::Transfer(Transfer&&) noexcept = default;
Transfer::~Transfer() = default;

bool Transfer::done() const {
    return state_->stage == Stage::Reported;
}

Routine Transfer::finished() const {
    while (!done()) co_await nextFrame();
}

const std::string& Transfer::error() const {
    return state_->error;
}

int Transfer::status() const {
    return static_cast<int>(state_->status);
}

const std::string& Transfer::body() const {
    return state_->body;
}

std::string Transfer::header(std::string_view name) const {
    std::string values;
    for (const std::string& line : state_->replyHeaders) {
        // The colon must follow the name directly, and case is ignored: `age` finds `Age: 5` and
        // yields `5`, but does not match `Agent: 5`.
        if (line.find(':') != name.size() || !curl_strnequal(line.c_str(), name.data(), name.size())) continue;
        values += values.empty() ? "" : ", ";
        values += line.substr(std::min(line.find_first_not_of(' ', name.size() + 1), line.size()));
    }
    return values;
}

float Transfer::progress() const {
    if (state_->stage != Stage::Running) return state_->stage == Stage::Queued ? 0 : 1;
    curl_off_t length = 0;
    curl_easy_getinfo(state_->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length, which shows as 0 until the transfer ends.
    return length > 0 ? std::min(1.0f, static_cast<float>(body().size()) / static_cast<float>(length)) : 0;
}

void Http::trustCertificate(std::string pem) {
    client().certificate = std::move(pem);
}

void Http::setLockstep(bool lockstep) {
    client().lockstep = lockstep;
}

void Http::setLag(int polls) {
    client().lag = polls;
}

void Http::poll() {
    if (client().transfers.empty()) return;
    // In lockstep new transfers wait for this loop, which runs them in the order of their making,
    // so replies cannot overtake each other.
    for (TransferState* transfer : client().transfers) {
        if (transfer->stage == Stage::Queued) runToItsEnd(*transfer);
    }
    perform();
    for (TransferState* transfer : client().transfers) {
        // The count is tested before it drops. With a lag of 2, the poll that sees the end and the
        // next one pass, and the third reports it; with 0 the first does.
        if (transfer->stage == Stage::Ended && transfer->lag-- == 0) transfer->stage = Stage::Reported;
    }
}

}  // namespace platform
