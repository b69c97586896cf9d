#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Canvas.h"
#include "common/PictureEntry.h"

namespace bake {

/// One SVG file of content/art, which gives one picture or several.
class Drawing {
public:
    struct Picture {
        std::string name;
        PictureEntry entry;
        Canvas canvas;
    };

    /// The definitions in the shared files can be used as if they stood in the file itself.
    Drawing(std::string file, const std::vector<std::string>& sharedFiles);

    /// Each top-level group that has an id; without any, the whole drawing under the file's name.
    std::vector<Picture> render();

private:
    using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

    static Document parse(const std::string& file);
    xmlNode* root() const { return xmlDocGetRootElement(document_.get()); }
    void checkReferences() const;
    /// An attribute of the picture, or else of the root; empty when neither has it.
    std::string setting(const xmlNode* picture, const char* name) const;
    std::vector<double> numbers(const xmlNode* picture, const char* name, size_t count) const;
    PictureEntry describe(const xmlNode* picture, const std::vector<double>& box) const;
    Picture render(const xmlNode* picture, std::string name) const;
    [[noreturn]] void fail(const xmlNode* element, const std::string& field, const std::string& problem) const;

    std::string file_;
    Document document_;
};

}  // namespace bake
