/*
 * Signs players in to accounts on the game's server and turns posts into text on the clipboard.
 * Account calls are built by accountRequest and sent by ask, which hands the parsed reply to a
 * handler. Both signing in and refreshing end in LocalSocial::accept, where a new token enters
 * token_ and the token file together; signOut clears both. A stored token is known only after
 * initialise, so that comes before refresh. Posting and sharing send nothing: they open a sheet
 * whose button copies the text.
 */
#include "sdk/local/LocalSocial.h"

#include <algorithm>

#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"
#include "protocol/ServicePaths.h"
#include "sdk/Settings.h"
#include "sdk/local/Background.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/Toast.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

namespace {

// The same key carries the token in the refresh request and in the replies.
constexpr const char* TokenKey = "access_token";
constexpr size_t LongestName = 32, LongestPassphrase = 128;
/// As long as the game's other requests wait.
constexpr Seconds Timeout = 5s;
// A refusal has a code from 400 up to and including 499; 500 and above count as a failure of the
// server.
constexpr int FirstClientError = 400, FirstServerError = 500;

using ReplyHandler = std::function<void(const Json& reply)>;

std::string tokenFile() {
    return DataFolder::path("account-token");
}

/// The reply is null when the server could not be reached.
Routine ask(HttpMessage message, ReplyHandler done) {
    // The message and the handler are parameters by value, so they live in the coroutine and
    // outlast the caller's temporaries.
    const Transfer transfer(std::move(message));
    co_await transfer;
    // A body that does not parse gives the same null reply as a network error. The HTTP status is
    // not looked at, so a refusal must state its code in the body.
    done(transfer.networkError() ? Json() : Json::parse(transfer.body()).value_or(Json()));
}

// Takes the body by value and adds the app's id and key to the caller's fields. The environment
// indexes both arrays, so it must be within the range of each.
HttpMessage accountRequest(const char* path, Json body) {
    const Settings& settings = Settings::current();
    body.set(KelpoApiConstants::ATTRIBUTE_APP_ID, KelpoApiConstants::app_ID[settings.environment]);
    body.set(KelpoApiConstants::ATTRIBUTE_SECRET_KEY, settings.secretKeys[settings.environment]);
    return {.url = settings.graphUrl + path,
            .body = body.dump(),
            .headers = {{"Content-Type", "application/json"}},
            .timeout = Timeout};
}

/// The service turned the request down, as it does an unknown or expired token. A failure of the server is none.
bool isRefusal(const Json& reply) {
    // The code is read from the body. An error with code 404 is a refusal; one with code 503 is
    // not, and neither is a reply whose result is no error.
    const int code = reply[ReplyKeys::Code].asInt();
    return reply[ReplyKeys::Result].asString() == ReplyKeys::Error && code >= FirstClientError &&
           code < FirstServerError;
}

/// The fields of the sign-in sheet. A refusal keeps it open and says why.
class SignInForm : public Component {
public:
    /// Answers whether the reply signed the player in.
    std::function<bool(const Json& reply)> accept;

    // Both the button and the passphrase field's submit come here, so a second press during a
    // request is dropped instead of sending the fields twice.
    void submit() {
        if (asking_.running()) return;
        say(translated("Signing in..."), Sheet::FaintInk);
        const Json body = Json::object({{"name", name_->text()}, {"passphrase", passphrase_->text()}});
        asking_ = startRoutine(ask(accountRequest(ServicePaths::SignIn, body), [this](const Json& reply) {
            // A true answer means that the sheet around this form has been closed, so nothing of
            // the form is touched after it.
            if (accept(reply)) return;
            // A reply without a reason, such as the null one, is shown as an unreachable server.
            // The server's own reasons go through the translator too.
            const std::string reason = reply[ReplyKeys::Error].asString();
            say(Text::literal(translated(reason.empty() ? "The server cannot be reached." : reason)), Theme::Bad);
        }));
    }

protected:
    void onCreate() override {
        name_ = inputField(object(), "Name", at({0, 74}, {460, 60}), translated("Name"));
        name_->characterLimit = LongestName;
        passphrase_ = inputField(object(), "Passphrase", at({0, 2}, {460, 60}), translated("Passphrase"));
        passphrase_->characterLimit = LongestPassphrase;
        passphrase_->secret = true;
        name_->next = passphrase_;
        // The two fields point at each other, so moving on from the passphrase leads back to the
        // name.
        passphrase_->next = name_;
        name_->onSubmit = [this] { passphrase_->focus(); };
        passphrase_->onSubmit = [this] { submit(); };
        status_ = sheetText(object(), at({0, -76}, {500, 64}), 21, {});
        say(translated("A new name makes a new account.\nEveryone on this server is your friend."), Sheet::FaintInk);
        name_->focus();
    }

private:
    void say(const std::string& text, Color color) {
        status_->setText(text);
        status_->color = color;
    }

    Ref<InputField> name_, passphrase_;
    Ref<Text> status_;
    // The request under way; submit starts no other while it runs.
    RoutineHandle asking_;
};

// Each way out closes the sheet and reports once: the back key and Cancel give false, Copy gives
// true. An empty handler is allowed, and share passes one.
void offerToCopy(const std::string& title, const std::string& words, const std::string& text,
                 const std::function<void(bool copied)>& done) {
    // Copies the handler, because the parameter is a reference and the buttons are pressed long
    // after this function has returned.
    const auto finish = [done](Sheet& sheet, bool copied) {
        sheet.close();
        if (done) done(copied);
    };
    Sheet& sheet = Sheet::open("Share", [finish](Sheet& self) { finish(self, false); });
    Object& card = sheet.card({700, 470}, title,
                              translated("Nothing is published from here: copy it and paste it where you like."));
    Object& page = sheetBox(card, at({0, -4}, {620, 230}));
    sheetText(page, at(Anchor::Top, {0, -42}, {570, 60}), 26, Text::literal(words));
    Text& rest = sheetText(page, at(Anchor::Bottom, {0, 82}, {570, 136}), 21, Text::literal(text));
    rest.color = Sheet::FaintInk;
    // A long link is cut short; all of it is copied.
    rest.style.minScale = 1;
    sheetButton(card, "Cancel", Blue, -1, [&sheet, finish] { finish(sheet, false); });
    // The copied text is put together now from both parts. A caption "A", a description "B" and a
    // link "L" become "A", a line break, then "B L".
    sheetButton(card, "Copy", Green, 1, [&sheet, finish, all = words + "\n" + text] {
        Device::setClipboard(all);
        showToast("icon/tick", translated("Copied"), translated("The message is on your clipboard."));
        finish(sheet, true);
    });
}

}  // namespace

// A missing file leaves the token empty, which stands for signed out. A space, line end or control
// character anywhere drops the whole token, from memory and from disk. The letters are taken as
// unsigned char since std::isgraph is undefined for negative values.
void LocalSocial::initialise() {
    token_ = readFile(tokenFile()).value_or("");
    // It goes into a header line, so a damaged file must not be trusted.
    if (std::ranges::any_of(token_, [](unsigned char letter) { return !std::isgraph(letter); })) signOut();
}

// The permissions are ignored. The handler gets an empty login on cancelling or a good one on
// success; a refused attempt does not call it, as the player may try again.
void LocalSocial::signIn(const std::vector<std::string>&, LoginHandler done) {
    const auto cancel = [done](Sheet& sheet) {
        sheet.close();
        done({});
    };
    Sheet& sheet = Sheet::open("Sign-in", cancel);
    Object& card = sheet.card({620, 460}, translated("Sign in"),
                              translated("A local account on this game's server, not a real social network."));
    auto& form = card.add<SignInForm>();
    // Returning false leaves the sheet open and lets the form show the reason.
    form.accept = [this, &sheet, done](const Json& reply) {
        const Login login = accept(reply);
        if (!login.succeeded) return false;
        sheet.close();
        done(login);
        return true;
    };
    sheetButton(card, "Cancel", Blue, -1, [&sheet, cancel] { cancel(sheet); });
    sheetButton(card, "Sign in", Green, 1, [&form] { form.submit(); });
}

void LocalSocial::refresh(LoginHandler done) {
    runInBackground(
        ask(accountRequest(ServicePaths::Refresh, Json::object({{TokenKey, token_}})), [this, done](const Json& reply) {
            // Looks at the token when the reply arrives, not when the request leaves. If the
            // player signed out meanwhile, accepting a late reply would sign them in again.
            if (token_.empty()) return done({});
            Login login = accept(reply);
            // Tells a refused token from a server that gave no verdict: code 401 leaves this
            // false, code 503 sets it. The stored token stays in both cases, so a later refresh
            // can still use it.
            login.unanswered = !login.succeeded && !isRefusal(reply);
            done(login);
        }));
}

// Both copies must go; with the file left behind, the next initialise would bring the token back.
void LocalSocial::signOut() {
    token_.clear();
    removeFile(tokenFile());
}

// The header is built at once, with the token of this moment. Any reply without a text under
// "first_name", a failed one included, gives nullopt.
void LocalSocial::fetchFirstName(std::function<void(std::optional<std::string>)> done) {
    const HttpMessage query{.url = Settings::current().graphUrl + ServicePaths::Me + "?fields=first_name",
                            .headers = {{"Authorization", "Bearer " + token_}},
                            .timeout = Timeout};
    runInBackground(ask(query, [done](const Json& reply) {
        const Json& name = reply["first_name"];
        done(name.isString() ? std::optional(name.asString()) : std::nullopt);
    }));
}

void LocalSocial::post(const Post& post, std::function<void(bool posted)> done) {
    offerToCopy(translated("Post"), post.caption, post.description + " " + post.link, done);
}

void LocalSocial::share(const std::string& subject, const std::string& text) {
    offerToCopy(translated("Share"), subject, text, {});
}

// Needs both a good result and a token that is not empty. Otherwise it returns an empty login and
// leaves the present token and its file as they were.
Social::Login LocalSocial::accept(const Json& reply) {
    const std::string token = reply[TokenKey].asString();
    if (reply[ReplyKeys::Result].asString() != ReplyKeys::Ok || token.empty()) return {};
    token_ = token;
    // A failed write does not fail the sign-in: the token holds for this run, but the next start
    // reads whatever the file has.
    if (!writeFile(tokenFile(), token_, FileAccess::OwnerOnly)) Log::warning("The sign-in cannot be remembered");
    return {.succeeded = true, .userId = reply["user_id"].asString(), .accessToken = token_};
}

}  // namespace zephrun::sdk
