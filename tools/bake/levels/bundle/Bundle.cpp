/*
 * Collects a level's texts and pictures in memory and packs them as a zip archive. Pictures stay
 * sprites under their prefixed names until archive encodes them and lists them in pictures.json.
 * Sorted maps, a fixed date and fixed compression choices keep the result repeatable.
 */
#include "bundle/Bundle.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "common/PictureEntry.h"

namespace bake::levels {

using platform::Json;

namespace {

/// 1 January 1980, the first day that a zip archive knows.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot pack a level bundle");
}

void addEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The buffer is not copied and is read only at zip_close, so the bytes must live until then;
    // archive holds the map that long.
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    check(index >= 0);
    // PNG data is compressed already, so deflating it again would gain next to nothing.
    check(zip_set_file_compression(archive, index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0);
    check(zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0);
}

std::string zipped(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    check(archive);
    // zip_close gives up the archive's reference; this extra one keeps the source alive to be read
    // back below.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : files) addEntry(archive, name, bytes);
    check(zip_close(archive) == 0);

    zip_stat_t status;
    check(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(status.size, '\0');
    check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()));
    return bytes;
}

}  // namespace

std::string Bundle::addPicture(const std::string& name, Sprite sprite) {
    pictures_.insert_or_assign(prefix_ + name, std::move(sprite));
    return prefix_ + name;
}

std::string Bundle::archive() const {
    auto files = files_;
    Json list = Json::object();
    for (const auto& [name, sprite] : pictures_) {
        const int width = sprite.canvas.width(), height = sprite.canvas.height();
        // The sprite's pivot is in pixels from the top, the entry's a fraction from the bottom:
        // 150 of 200 gives 1 - 0.75 = 0.25.
        list.set(
            name,
            PictureEntry{{width, height}, {sprite.pivot.x / width, 1 - sprite.pivot.y / height}, sprite.ppu}.json());
        files["pictures/" + name + ".png"] = sprite.canvas.png();
    }
    files["pictures.json"] = list.dump();
    return zipped(files);
}

Json toJson(glm::vec2 point) {
    return Json::array({std::round(point.x * 1000.0) / 1000, std::round(point.y * 1000.0) / 1000});
}

}  // namespace bake::levels
