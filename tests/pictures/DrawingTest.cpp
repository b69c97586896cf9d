/*
 * Bakes small SVG drawings into pictures and checks their metadata, their pixels and the errors
 * raised for bad input. A shared helper wraps the given attributes and body in a root element,
 * writes that next to a file of shared shapes, and renders the pair. Pixels are judged from the
 * encoded PNG, decoded again through libpng, so the tests see what a reader of the file would see.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "Drawing.h"
#include "common/Source.h"
#include "support/TempFolder.h"

namespace {

using namespace bake;

std::vector<Drawing::Picture> bakeDrawing(const std::string& attributes, const std::string& body) {
    const support::TempFolder folder;
    const std::string opening = "<svg xmlns='http://www.w3.org/2000/svg' ";
    // The shape fills the left 5 of the 10 units of the view box below, so a picture of it is red
    // on the left and empty on the right.
    writeOutput(folder / "shared.svg", opening + "><rect id='half' width='5' height='20' fill='#f00'/></svg>");
    writeOutput(folder / "sign.svg", opening + "viewBox='0 0 10 20' " + attributes + ">" + body + "</svg>");
    return Drawing(folder / "sign.svg", {folder / "shared.svg"}).render();
}

/// Red, green, blue and alpha of a pixel in the top row of the written file.
std::vector<int> pixelAt(const Canvas& canvas, size_t x) {
    const std::string bytes = canvas.png();
    // The format is left as libpng finds it in the header, so the steps of 4 below rely on the
    // file holding four 8-bit channels.
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return {pixels.begin() + x * 4, pixels.begin() + x * 4 + 4};
}

TEST(Drawing, EachGroupIsAPictureWithItsOwnSettingsOverThoseOfTheRoot) {
    const auto pictures = bakeDrawing("data-ppu='2' data-pivot='0 15'", R"(
        <g id="slice" data-border="1 2 3 4"><use href="#half"/></g>
        <g id="world" data-box="-10 0 40 60" data-ppu="100" data-scale="1"/>)");

    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].name, "slice");
    // At 2 pixels per unit the 10 by 20 view box gives 20 by 40. The pivot's y of 15 is measured
    // downwards in the drawing but upwards in the entry: 1 - 15/20 = 0.25.
    EXPECT_EQ(pictures[0].entry.json().dump(), R"({"size":[20,40],"pivot":[0,0.25],"ppu":2,"border":[2,4,6,8]})");
    // The pivot comes from the root but is taken relative to this group's box: (0 + 10)/40 = 0.25
    // and 1 - 15/60 = 0.75. With a scale of 1 the size stays 40 by 60, whatever the ppu.
    EXPECT_EQ(pictures[1].entry.json().dump(), R"({"size":[40,60],"pivot":[0.25,0.75],"ppu":100})");
    EXPECT_EQ(pixelAt(pictures[0].canvas, 2)[3], 255);
    // The box starts at -10, so pixel 12 shows x = 2 to 3 of the drawing, just where the other
    // group is red.
    EXPECT_EQ(pixelAt(pictures[1].canvas, 12)[3], 0) << "one group shows in another's picture";
}

TEST(Drawing, IsWrittenWithStraightAlphaAndColourBledOutwards) {
    const auto pictures = bakeDrawing("data-ppu='1'", "<use href='#half' opacity='.2'/>");

    EXPECT_EQ(pictures.at(0).name, "sign");
    // An opacity of .2 gives 0.2 * 255 = 51. Red stays 255, where premultiplied colour would have
    // 51 there too.
    EXPECT_THAT(pixelAt(pictures[0].canvas, 2), testing::ElementsAre(255, 0, 0, 51));
    EXPECT_THAT(pixelAt(pictures[0].canvas, 8), testing::ElementsAre(255, 0, 0, 0));
}

TEST(Drawing, MistakesNameTheFileAndTheField) {
    const struct {
        std::string attributes, body, field;
    } mistakes[] = {
        {"", "", "data-ppu"},
        {"data-ppu='2' data-pivto='0 0'", "", "data-pivto"},
        {"data-ppu='2' data-pivot='0 middle'", "", "data-pivot"},
        {"data-ppu='2' data-border='5 0 5 0'", "", "data-border"},
        {"data-ppu='500'", "", "viewBox"},
        {"data-ppu='2'", "<use href='#whole'/>", "href"},
        {"data-ppu='2'", "<path fill='url(#golden)'/>", "fill"},
        {"data-ppu='2'", "<g id='half'/>", "id"},
        {"data-ppu='2'", "\n<g>", "line 2"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT(
            [&] { bakeDrawing(mistake.attributes, mistake.body); },
            testing::ThrowsMessage<ContentError>(testing::ContainsRegex("sign.svg: .*" + mistake.field + ": ")));
    }
}

}  // namespace
