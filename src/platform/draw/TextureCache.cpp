/*
 * Keeps pictures on the GPU and records on each picture where it went. A recorded placement is
 * good only while its generation equals that of the atlas or of a large texture still in large_,
 * so restarting the atlas or destroying a texture makes placements stale without visiting any
 * picture. Callers try find() first and use add() when it returns null. Both stamp large textures
 * with the current frame, and beginFrame() has to advance that frame before eviction can free
 * them.
 */
#include "platform/draw/TextureCache.h"

#include <algorithm>
#include <utility>

#include "platform/draw/Bitmap.h"

namespace platform {

namespace {

constexpr int LargestAtlas = 4096;
constexpr float LargeSide = 1000;
/// One island and a little more.
constexpr size_t LargeBudget = 28 << 20;

/// Never reused, so that a picture cannot mistake a new atlas or texture for the one it was in.
unsigned nextGeneration() {
    static unsigned last = 0;
    return ++last;
}

Bitmap restyled(const Bitmap& bitmap, Look look) {
    Bitmap result(bitmap.width, bitmap.height);
    std::transform(bitmap.pixels.get(), bitmap.pixels.get() + bitmap.width * bitmap.height, result.pixels.get(),
                   [look](Bitmap::Pixel p) {
                       // The weights add up to 256, so the shift by 8 divides by their sum and
                       // white stays 255. Looks other than Grey turn every pixel white and keep
                       // only the alpha, which leaves a silhouette.
                       const uint8_t tone = look == Look::Grey ? (77 * p.r + 150 * p.g + 29 * p.b) >> 8 : 255;
                       return Bitmap::Pixel{tone, tone, tone, p.a};
                   });
    return result;
}

// A picture without a loader, or whose bitmap comes back empty, becomes a one-pixel bitmap, so
// add() still has something to place. Each step halves the bitmap once, matching the division by 1
// << step in add().
Bitmap prepare(const Picture& picture, int step, Look look) {
    Bitmap bitmap = picture.load ? picture.load() : Bitmap();
    if (!bitmap) return {1, 1};
    for (int i = 0; i < step; ++i) bitmap = bitmap.halved();
    return look == Look::Normal ? bitmap : restyled(bitmap, look);
}

}  // namespace

TextureCache::TextureCache(Gpu& gpu)
    : gpu_(gpu), atlas_(gpu.createTexture(side_, side_)), generation_(nextGeneration()) {}

// The cache owns these textures and gives them back here, so the Gpu must outlive it.
TextureCache::~TextureCache() {
    gpu_.destroyTexture(atlas_);
    for (const Large& large : large_) gpu_.destroyTexture(large.texture);
}

const Picture::Placement* TextureCache::find(const Picture& picture, int step, Look look) {
    const auto& placement = picture.placements[static_cast<int>(look)][step];
    if (placement.generation == generation_) return &placement;
    const auto large = std::ranges::find(large_, placement.generation, &Large::generation);
    if (large == large_.end()) return nullptr;
    // Being found counts as being drawn: the stamp keeps evictLarge() from destroying the texture
    // during this frame.
    large->lastFrame = frame_;
    return &placement;
}

const Picture::Placement& TextureCache::add(const Picture& picture, int step, Look look,
                                            const std::function<void()>& drawPending) {
    const Vec2 size = picture.pixels / static_cast<float>(1 << step);
    auto& placement = picture.placements[static_cast<int>(look)][step];
    // The size after scaling decides, not the picture's own: a side of 1200 at step 2 is 300 and
    // goes into the atlas.
    if (std::max(size.x, size.y) <= LargeSide)
        return placement = addToAtlas(prepare(picture, step, look).padded(), drawPending);

    evictLarge(static_cast<size_t>(size.x * size.y) * sizeof(Bitmap::Pixel));
    // The placement is captured by reference because its texture is known only once addLarge() has
    // run; addLarge() must therefore come before the first upload.
    const auto upload = [this, &placement](int top, const Bitmap& rows) {
        gpu_.upload(placement.texture, 0, top, rows);
    };
    // Strips avoid holding the whole picture in memory. They serve only the unscaled normal look,
    // since halving and restyling work on a complete bitmap.
    if (step == 0 && look == Look::Normal && picture.file) {
        const glm::ivec2 whole = size;
        placement = addLarge(whole.x, whole.y);
        Bitmap::decodeInStrips(picture.file(), whole.x, whole.y, upload);
    } else {
        const Bitmap bitmap = prepare(picture, step, look);
        placement = addLarge(bitmap.width, bitmap.height);
        upload(0, bitmap);
    }
    return placement;
}

void TextureCache::evictLarge(size_t room) {
    // The most recently drawn come first, so the loop can take the oldest off the back.
    std::ranges::sort(large_, std::greater(), &Large::lastFrame);
    for (const Large& large : large_) room += large.bytes;
    // By now room is the new texture plus all those held: 20 MiB held and 12 wanted make 32, so
    // the oldest go until 28 or less remain. Textures used in this frame stay even if that exceeds
    // the budget, because pending draws may need them.
    for (; room > LargeBudget && !large_.empty() && large_.back().lastFrame < frame_; large_.pop_back()) {
        room -= large_.back().bytes;
        gpu_.destroyTexture(large_.back().texture);
    }
}

Picture::Placement TextureCache::addLarge(int width, int height) {
    const int texture = gpu_.createTexture(width, height);
    large_.push_back({nextGeneration(), texture, sizeof(Bitmap::Pixel) * width * height, frame_});
    return {large_.back().generation, texture, {{0, 1}, {1, 0}}};
}

TextureCache::Shelf* TextureCache::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // A shelf may be only moderately taller than the bitmap, to limit waste: a height of 20
        // accepts shelves from 20 to 38.
        if (shelf.height >= height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= side_) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // Rounding up to a multiple of 8 lets bitmaps of slightly different heights share a shelf: 20
    // opens one of 24. Null means that no room is left below the last shelf.
    const int roomy = (height + 7) / 8 * 8;
    return y + roomy <= side_ ? &shelves_.emplace_back(Shelf{y, roomy, 0}) : nullptr;
}

void TextureCache::restartAtlas() {
    // Only a screen so dense that a few frames fill the atlas is worth the memory of a larger one.
    constexpr int64_t TooSoon = 4;
    // The exchange also records this restart. With the last one in frame 100, filling up again in
    // frame 103 gives 3, and the atlas grows; in frame 104 it would keep its size.
    if (side_ < LargestAtlas && frame_ - std::exchange(restartedAt_, frame_) < TooSoon) {
        gpu_.destroyTexture(atlas_);
        side_ = LargestAtlas;
        atlas_ = gpu_.createTexture(side_, side_);
    }
    shelves_.clear();
    generation_ = nextGeneration();
}

Picture::Placement TextureCache::addToAtlas(const Bitmap& bitmap, const std::function<void()>& drawPending) {
    Shelf* shelf = shelfFor(bitmap.width, bitmap.height);
    if (!shelf) {
        // Draws still pending refer to the present contents of the atlas, so they must go out
        // before it is destroyed or written over.
        drawPending();
        restartAtlas();
        shelf = shelfFor(bitmap.width, bitmap.height);
    }
    const int x = std::exchange(shelf->used, shelf->used + bitmap.width);
    gpu_.upload(atlas_, x, shelf->y, bitmap);
    const auto side = static_cast<float>(side_);
    // The corners lie one pixel inside the bitmap: a width of 34 at x = 100 covers 101 to 133. The
    // first corner has the larger vertical coordinate, as in addLarge().
    return {generation_,
            atlas_,
            {Vec2(x + 1, shelf->y + bitmap.height - 1) / side, Vec2(x + bitmap.width - 1, shelf->y + 1) / side}};
}

}  // namespace platform
