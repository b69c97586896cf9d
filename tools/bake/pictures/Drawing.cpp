/*
 * Turns an SVG file into pictures, using libxml2 to read and rearrange the tree and librsvg to
 * draw it. The constructor parses the file, copies the shared files into it as definitions, and
 * checks ids and references before anything is drawn. render() then makes a picture of each
 * top-level group that has an id, or of the whole document if there are none, while describe()
 * derives its size, pivot and border from the data attributes. Problems are thrown as a
 * ContentError that names the file and the line.
 */
#include "Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include "common/Source.h"

namespace bake {
namespace {

constexpr int LargestSide = 2048;
// A new setting must be listed here as well, or checkReferences() rejects it as unknown.
const std::set<std::string> Settings = {"data-box", "data-scale", "data-ppu", "data-pivot", "data-border"};

std::string text(const xmlChar* characters) {
    return characters ? reinterpret_cast<const char*>(characters) : "";
}

// A missing attribute and an empty one both give the empty text, so callers cannot tell them
// apart.
std::string attribute(const xmlNode* element, const char* name) {
    const xmlAttr* found = xmlHasProp(element, BAD_CAST name);
    return found && found->children ? text(found->children->content) : "";
}

void forEachAttribute(xmlNode* element,
                      const std::function<void(xmlNode*, const std::string& name, const std::string& value)>& visit) {
    for (const xmlAttr* at = element->properties; at; at = at->next) {
        if (at->children) visit(element, text(at->name), text(at->children->content));
    }
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        forEachAttribute(child, visit);
    }
}

/// The id that an attribute points to, or the empty text.
std::string referenceIn(const std::string& name, const std::string& value) {
    // The comparison counts as 0 or 1, so it drops the leading # if there is one: both "#leaf" and
    // "leaf" give "leaf".
    if (name == "href") return value.substr(value.starts_with('#'));
    constexpr std::string_view Opening = "url(#";
    // In "url(#leaf)" the bracket closes at 9, and 9 less the 5 characters of the opening leaves
    // the 4 of "leaf".
    return value.starts_with(Opening) ? value.substr(Opening.size(), value.find(')') - Opening.size()) : "";
}

/// Draws the document; gives the reason when that fails.
std::string paint(xmlDoc* document, const Canvas& canvas) {
    xmlChar* bytes = nullptr;
    int size = 0;
    // librsvg reads bytes, not a libxml2 tree, so the document is written out first. The buffer
    // belongs to the caller, and `owner` frees it.
    xmlDocDumpMemory(document, &bytes, &size);
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, xmlFree);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_data(bytes, size, &error),
                                                                        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
    if (handle) rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error);
    return error ? error->message : "";
}

}  // namespace

Drawing::Drawing(std::string file, const std::vector<std::string>& sharedFiles)
    : file_(std::move(file)), document_(parse(file_)) {
    for (const std::string& sharedFile : sharedFiles) {
        const Document shared = parse(sharedFile);
        xmlNode* definitions = xmlNewChild(root(), nullptr, BAD_CAST "defs", nullptr);
        // The copy is made for document_, because the shared document is freed at the end of each
        // round.
        xmlAddChild(definitions, xmlDocCopyNode(xmlDocGetRootElement(shared.get()), document_.get(), 1));
    }
    // This has to wait until the shared files are in, as references may point to their ids.
    checkReferences();
}

Drawing::Document Drawing::parse(const std::string& file) {
    Document document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR), xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw ContentError(file, fmt::format("line {}", error->line), error->message);
}

void Drawing::checkReferences() const {
    // The ids are gathered in a pass of their own, so that a reference may come before the element
    // it names.
    std::set<std::string> ids;
    forEachAttribute(root(), [&](xmlNode* element, const std::string& name, const std::string& value) {
        if (name == "id" && !ids.insert(value).second) fail(element, name, value + " is used twice, here or shared");
        if (name.starts_with("data-") && !Settings.contains(name)) fail(element, name, "is an unknown key");
    });
    forEachAttribute(root(), [&](xmlNode* element, const std::string& name, const std::string& value) {
        const std::string id = referenceIn(name, value);
        if (!id.empty() && !ids.contains(id)) fail(element, name, "nothing has the id " + id);
    });
}

// The groups stay among the definitions afterwards, where a second call would not find them, so
// call this once.
std::vector<Drawing::Picture> Drawing::render() {
    // The groups are collected before the first is moved, since moving one changes the siblings
    // that this loop follows.
    std::vector<xmlNode*> groups;
    for (xmlNode* child = xmlFirstElementChild(root()); child; child = xmlNextElementSibling(child)) {
        if (text(child->name) == "g" && !attribute(child, "id").empty()) groups.push_back(child);
    }
    std::vector<Picture> pictures;
    if (groups.empty()) pictures.push_back(render(root(), std::filesystem::path(file_).stem()));

    // The groups wait among the definitions, where one can still use another, and come out one at a time.
    xmlNode* wings = xmlNewChild(root(), nullptr, BAD_CAST "defs", nullptr);
    const auto move = [](xmlNode* group, xmlNode* parent) {
        xmlUnlinkNode(group);
        xmlAddChild(parent, group);
    };
    for (xmlNode* group : groups) move(group, wings);
    for (xmlNode* group : groups) {
        move(group, root());
        pictures.push_back(render(group, attribute(group, "id")));
        move(group, wings);
    }
    return pictures;
}

Drawing::Picture Drawing::render(const xmlNode* picture, std::string name) const {
    const auto box = numbers(picture, attribute(picture, "data-box").empty() ? "viewBox" : "data-box", 4);
    const PictureEntry entry = describe(picture, box);

    // The viewBox is changed on a copy, so that one picture's box does not carry over to the next.
    const Document framed(xmlCopyDoc(document_.get(), 1), xmlFreeDoc);
    const std::string viewBox = fmt::format("{}", fmt::join(box, " "));
    xmlSetProp(xmlDocGetRootElement(framed.get()), BAD_CAST "viewBox", BAD_CAST viewBox.c_str());
    Canvas canvas(entry.size[0], entry.size[1]);
    if (const std::string problem = paint(framed.get(), canvas); !problem.empty()) fail(picture, name, problem);
    return {std::move(name), entry, std::move(canvas)};
}

PictureEntry Drawing::describe(const xmlNode* picture, const std::vector<double>& box) const {
    const auto has = [&](const char* name) { return !setting(picture, name).empty(); };
    PictureEntry entry;
    entry.ppu = numbers(picture, "data-ppu", 1)[0];
    if (entry.ppu <= 0) fail(picture, "data-ppu", "must be above 0");

    // The scale is in pixels per unit of the box and defaults to the ppu: a box 2.5 wide at 100
    // becomes 250 pixels.
    const double scale = has("data-scale") ? numbers(picture, "data-scale", 1)[0] : entry.ppu;
    const auto pixels = [scale](double length) { return static_cast<int>(std::lround(length * scale)); };
    entry.size = {pixels(box[2]), pixels(box[3])};
    if (std::ranges::min(entry.size) < 1 || std::ranges::max(entry.size) > LargestSide) {
        fail(picture, "viewBox", fmt::format("a side must come to between 1 and {} pixels", LargestSide));
    }
    if (has("data-pivot")) {
        const auto point = numbers(picture, "data-pivot", 2);
        // The pivot becomes a share of the box, counted from the bottom left: in a box of "0 0 200
        // 100" the point "50 100" gives 0.25 and 0.
        entry.pivot = {(point[0] - box[0]) / box[2], 1 - (point[1] - box[1]) / box[3]};
    }
    if (has("data-border")) {
        auto& border = entry.border.emplace();
        std::ranges::transform(numbers(picture, "data-border", 4), border.begin(), pixels);
        // The first and third numbers are taken off the width, the second and fourth off the
        // height, and at least a pixel must remain between them.
        if (border[0] + border[2] >= entry.size[0] || border[1] + border[3] >= entry.size[1]) {
            fail(picture, "data-border", "leaves no middle to stretch");
        }
    }
    return entry;
}

// The picture's own value wins over the root's, which serves as a default for the groups.
std::string Drawing::setting(const xmlNode* picture, const char* name) const {
    const std::string own = attribute(picture, name);
    return own.empty() ? attribute(root(), name) : own;
}

std::vector<double> Drawing::numbers(const xmlNode* picture, const char* name, size_t count) const {
    std::istringstream words(setting(picture, name));
    const std::vector<double> found(std::istream_iterator<double>(words), {});
    // Reading stops at the first word that is not a number, and then the end is not reached.
    // Commas therefore fail too: "0,0,64,64" stops after the first 0.
    if (found.size() != count || !words.eof()) fail(picture, name, fmt::format("must be {} number(s)", count));
    return found;
}

// This throws and does not return, so callers may go on as if their check had passed, as
// describe() does when it takes the first of the numbers.
void Drawing::fail(const xmlNode* element, const std::string& field, const std::string& problem) const {
    throw ContentError(file_, fmt::format("line {}: {}", xmlGetLineNo(element), field), problem);
}

}  // namespace bake
