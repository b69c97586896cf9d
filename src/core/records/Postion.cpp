/*
 * Turns village placements into JSON and back, one record at a time or as a whole list. Writing
 * and reading use the same keys, so a field added to one side must be added to the other. Cells
 * and footprints are clamped on reading, and attack reports are parsed here but left as JSON for
 * the caller to pick from.
 */
#include "core/records/Postion.h"

#include "protocol/KelpoApiConstants.h"
#include "protocol/PlacementKeys.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;
using namespace PlacementKeys;

/// Anything beyond this is off every map; holding it there keeps walks over a footprint short.
int readCells(const Json& value) {
    constexpr int Farthest = 1000;
    // A column of 5000 reads as 1000, and -5000 as -1000.
    return std::clamp(value.asInt(), -Farthest, Farthest);
}

}  // namespace

// Leaves out isDamagedByMe, which belongs to the running attack alone.
Json Postion::getJson() const {
    return Json::object({{Keys::ATTRIBUTE_type, type},
                         {Keys::ATTRIBUTE_col, col},
                         {Keys::ATTRIBUTE_row, row},
                         {Width, width},
                         {Height, height},
                         {Adjusted, adjustedByHardWorker},
                         {HelperIndex, helperIndex},
                         {IsDamaged, isDamaged},
                         {PlacementKeys::FlipId, flipId}});
}

void Postion::setJson(const Json& json) {
    type = static_cast<BuildingType>(json[Keys::ATTRIBUTE_type].asInt());
    col = readCells(json[Keys::ATTRIBUTE_col]);
    row = readCells(json[Keys::ATTRIBUTE_row]);
    width = readCells(json[Width]);
    height = readCells(json[Height]);
    adjustedByHardWorker = json[Adjusted].asBool();
    helperIndex = json[HelperIndex].asInt();
    isDamaged = json[IsDamaged].asBool();
    // It becomes the object's horizontal scale.
    if (json.has(PlacementKeys::FlipId)) flipId = json[PlacementKeys::FlipId].asInt() < 0 ? -1 : 1;
    isDamagedByMe = false;
}

PostionList readPostions(const Json& array) {
    PostionList postions;
    // Each element gets its own record, and the order is kept, which matching by index depends on.
    for (const Json& element : array.items()) postions.emplace_back(std::make_shared<Postion>())->setJson(element);
    return postions;
}

Json writePostions(const PostionList& postions) {
    Json array = Json::array();
    for (const auto& postion : postions) array.push(postion->getJson());
    return array;
}

int countUndamaged(const PostionList& postions) {
    return static_cast<int>(std::ranges::count(postions, false, &Postion::isDamaged));
}

Json parseReportedPostions(std::string_view text) {
    if (text.empty()) return Json::array();
    const auto json = Json::parse(text);
    // Only the syntax is checked: valid JSON that is not an array is returned as it is.
    if (!json) throw std::runtime_error("the reported placements are no JSON");
    return *json;
}

}  // namespace zephrun
