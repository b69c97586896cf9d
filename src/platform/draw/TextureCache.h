#pragma once

#include <vector>

#include "platform/draw/Gpu.h"
#include "platform/draw/Picture.h"

namespace platform {

/// Packs whatever is drawn, at the size it is drawn, into one atlas, so that a frame is a handful of draw calls however
/// its pictures and letters interleave. A full atlas starts afresh. Large pictures get textures of their own, and the
/// least recently drawn of those make room for new ones.
class TextureCache {
public:
    explicit TextureCache(Gpu& gpu);
    ~TextureCache();

    void beginFrame() { ++frame_; }

    /// Where the picture is at 1 / 2^step of its size; none until it is added.
    const Picture::Placement* find(const Picture& picture, int step, Look look);
    /// `drawPending` is called before anything that this frame has used is overwritten.
    const Picture::Placement& add(const Picture& picture, int step, Look look,
                                  const std::function<void()>& drawPending);

private:
    struct Shelf {
        int y, height, used;
    };
    struct Large {
        unsigned generation;
        int texture;
        size_t bytes;
        int64_t lastFrame;
    };

    Picture::Placement addLarge(int width, int height);
    Picture::Placement addToAtlas(const Bitmap& bitmap, const std::function<void()>& drawPending);
    Shelf* shelfFor(int width, int height);
    void restartAtlas();
    void evictLarge(size_t room);

    Gpu& gpu_;
    /// Holds the busiest attack, which a restart would make stutter.
    int side_ = 3072;
    int atlas_ = 0;
    unsigned generation_ = 0;
    int64_t frame_ = 0;
    int64_t restartedAt_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<Large> large_;
};

}  // namespace platform
