/*
 * Opens zip archives from memory or from a file with libzip, and serves their files and pictures.
 * Both factories give null when the archive does not open; otherwise the constructor reads
 * pictures.json and builds the sprites. The archive is shared, so it stays open as long as the
 * bundle or a picture reader holds it.
 */
#include "platform/storage/Bundle.h"

#include <zip.h>

#include "platform/data/Json.h"

namespace platform {

/// Shared with the bundle's pictures, which read their pixels from it when they are drawn.
struct Bundle::Archive {
    static constexpr size_t LargestFile = 24 << 20;

    // The members go after this body has run, so `bytes` is still there while libzip closes.
    ~Archive() {
        if (zip) zip_discard(zip);
    }

    std::optional<std::string> read(const std::string& name) const {
        zip_stat_t facts;
        // The size is checked before memory is taken for it.
        if (zip_stat(zip, name.c_str(), 0, &facts) != 0 || facts.size > LargestFile) return std::nullopt;
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, facts.index, 0), zip_fclose);
        if (!file) return std::nullopt;
        // Asking for a byte more than promised reaches the end, where the checksum is verified.
        std::string content(facts.size + 1, '\0');
        // For a size of 10, the first read asks for 11 bytes and must get 10, and the second must
        // get 0; a longer file or a failed checksum gives none.
        if (zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(facts.size) ||
            zip_fread(file.get(), &content.back(), 1) != 0) {
            return std::nullopt;
        }
        content.pop_back();
        return content;
    }

    std::string bytes;
    zip_t* zip = nullptr;
};

std::shared_ptr<Bundle> Bundle::fromBytes(std::string bytes) {
    auto archive = std::make_shared<Archive>();
    archive->bytes = std::move(bytes);
    // The 0 leaves the buffer's ownership with the archive. libzip reads from it later, so the
    // bytes are moved in first and must not change afterwards.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
    archive->zip = archive->bytes.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (archive->zip) return std::make_shared<Bundle>(std::move(archive));
    // libzip takes the source over only when opening succeeds.
    zip_source_free(source);
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::fromFile(const std::string& path) {
    auto archive = std::make_shared<Archive>();
    archive->zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return archive->zip ? std::make_shared<Bundle>(std::move(archive)) : nullptr;
}

Bundle::Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {
    sprites_ =
        readSpriteSet(Json::parse(read("pictures.json").value_or("")).value_or(Json()),
                      [archive = archive_](const std::string& file) { return archive->read(file).value_or(""); });
}

std::optional<std::string> Bundle::read(const std::string& name) const {
    return archive_->read(name);
}

Sprite Bundle::sprite(std::string_view name) const {
    if (const auto own = sprites_.find(name); own != sprites_.end()) return own->second;
    // Asking hasSprite first turns an unknown name into null.
    return hasSprite(name) ? platform::sprite(name) : nullptr;
}

}  // namespace platform
