/*
 * Serves what the game or a browser fetches by path: fixed pages, zipped level bundles and drawn
 * account pictures. find tries these in turn and gives nothing when none fits, and download turns
 * that into the one refusal. Paths are compared with known texts or reduced to a number, and that
 * number selects the bundle or the account.
 */
#include "server/services/Downloads.h"

#include <fmt/format.h>

#include "platform/data/Numbers.h"
#include "protocol/ServicePaths.h"
#include "server/services/Portrait.h"

namespace zephrun::server {

namespace {

struct Page {
    const char* path;
    const char* title;
    const char* text;
};

constexpr Page Pages[] = {
    {Site::PrivacyPage, "Privacy Policy",
     "<p>This server keeps your village, coins and progress, the name and avatar that you choose, and the attacks and "
     "gifts between you and other players. If you sign in, it keeps your account's name and a hash of your "
     "passphrase.<p>Other players on this server see your name, picture, level, stars, coins and village."
     "<p>The game also reports how it is played, with an identifier of your device, its model and its screen size. "
     "Only the newest of these reports are kept.<p>Nothing is passed on to anybody else. When the game runs its own "
     "server, all of this stays in its data folder on your computer, and removing that folder erases it. Otherwise, "
     "ask whoever runs the server."},
    {Site::StorePage, "Get Zephrun",
     "<p>To play here you need the version of the game that this server asks for. Whoever runs the server can tell "
     "you where to get it."},
    {Site::MakerPage, "Zephrun by Kelpo",
     "<p>Build a village, brew a tornado, and visit the neighbours. Thank you for playing!"},
};

// The title goes in twice and the text once, both unescaped, because the texts in Pages are markup
// themselves. The style is part of a fmt format string, so a literal brace in it would have to be
// doubled.
Reply html(const Page& page) {
    return {fmt::format("<!doctype html><html lang=en><title>{0}</title><body style='font:18px/1.5 sans-serif;"
                        "max-width:40em;margin:3em auto'><h1>{0}</h1>{1}</body></html>",
                        page.title, page.text),
            "text/html; charset=utf-8"};
}

/// The number in a path of the form `before` NUMBER `after`. Nothing else of a path ever picks a file.
std::optional<int> numberIn(std::string_view path, const std::string& before, std::string_view after = "") {
    if (!path.starts_with(before)) return std::nullopt;
    // The prefix is cut before the suffix is tested, so the two cannot share characters. With "ab"
    // before and "bc" after, "abc" leaves "c" and is no match.
    path.remove_prefix(before.size());
    if (!path.ends_with(after)) return std::nullopt;
    path.remove_suffix(after.size());
    return platform::parseNumber<int>(path);
}

std::optional<Reply> find(Call& call, std::string_view path) {
    for (const Page& page : Pages) {
        if (path == page.path) return html(page);
    }
    // Both folders lead to the same bundles. A number without a bundle does not end the search;
    // the path goes on to the next test.
    for (const std::string folder : {Site::BundleFolder, Site::BundleFallbackFolder}) {
        const auto number = numberIn(path, folder + "xp");
        if (auto bundle = number ? call.site.maps.bundle(*number) : std::nullopt)
            return Reply{std::move(*bundle), "application/zip"};
    }
    const auto account = numberIn(path, Site::AccountsFolder, ServicePaths::Picture);
    if (!account || !call.db().find("SELECT 1 FROM accounts WHERE id = ?", *account)) return std::nullopt;
    // The picture follows from the id alone, so the database is not needed after the check.
    // Committing here lets other requests run while it is drawn and compressed.
    call.commit();
    return Reply{portraitPng(*account), "image/png"};
}

}  // namespace

Reply download(Call& call, std::string_view path) {
    // A method other than GET is answered like an unknown path.
    auto reply = call.request.method == "GET" ? find(call, path) : std::nullopt;
    if (!reply) throw ApiError(Status::NotFound, "no such path");
    return std::move(*reply);
}

}  // namespace zephrun::server
