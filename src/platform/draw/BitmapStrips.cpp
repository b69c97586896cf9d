/*
 * Decodes a PNG in bands of up to 32 rows and hands each band to a callback. begin has to succeed
 * before readRow, because it reads the header and sets the form in which rows come out. After a
 * failure no more rows are read, yet the remaining bands are still handed over.
 */
#include <png.h>

#include <algorithm>

#include "platform/draw/Bitmap.h"

namespace platform {

namespace {

/// libpng reports an error by jumping back into the call that met it; those calls own nothing.
class PngReader {
public:
    // libpng keeps the address of rest_, so the reader must stay where it was built.
    explicit PngReader(std::string_view bytes) : rest_(bytes) { png_set_read_fn(png_, &rest_, supply); }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;

    bool begin(png_uint_32 width, png_uint_32 height) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_info(png_, info_);
        // Whatever the file stores, these steps give four bytes a pixel, as Bitmap::Pixel expects.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        return png_get_image_width(png_, info_) == width && png_get_image_height(png_, info_) == height &&
               png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    bool readRow(Bitmap::Pixel* row) {
        // A jump target is valid only while its function runs, so each call sets its own.
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, &row->r, nullptr);
        return true;
    }

private:
    static void supply(png_structp png, png_bytep to, size_t count) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (rest.size() < count) png_error(png, "the file is cut short");
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(to), count));
    }

    std::string_view rest_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info_ = png_create_info_struct(png_);
};

}  // namespace

void Bitmap::decodeInStrips(std::string_view png, int width, int height,
                            const std::function<void(int, const Bitmap&)>& take) {
    constexpr int Rows = 32;
    PngReader reader(png);
    // From where the file is damaged, the picture is transparent.
    bool sound = reader.begin(width, height);
    for (int top = 0; top < height; top += Rows) {
        // A height of 70 gives strips of 32, 32 and 6 rows.
        const Bitmap strip(width, std::min(Rows, height - top));
        for (int y = 0; y < strip.height && sound; ++y) sound = reader.readRow(&strip.at(0, y));
        take(top, strip);
    }
}

}  // namespace platform
