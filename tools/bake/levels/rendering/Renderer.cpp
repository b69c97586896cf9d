/*
 * Turns a model's triangles into a grid of samples, then shades, outlines and averages them into a
 * Sprite. Frame maps model points to samples and back, and trace() keeps the nearest Hit for each
 * sample. Light runs the same trace along a light's direction, so that shadows come down to
 * comparing depths. The Renderer constructor does the tracing and shading; picture() then reads
 * the stored results to add lines and the ground shadow and to write the pixels. A fracture cuts
 * broken solids sample by sample during the trace, while their meshes stay whole.
 */
#include "rendering/Renderer.h"

#include <array>
#include <span>

#include "modelling/Chance.h"
#include "rendering/Plane.h"
#include "rendering/Triangle.h"

namespace bake::levels {

using glm::ivec2;
using glm::vec2;
using glm::vec3;
using glm::vec4;

const glm::mat3 IsometricView(vec3(HalfCell.x / UnitsPerCell, -HalfCell.y / UnitsPerCell, 0.6113f),
                              vec3(-HalfCell.x / UnitsPerCell, -HalfCell.y / UnitsPerCell, 0.6113f),
                              vec3(0, 0.984f / UnitsPerCell, 0.5032f));
const glm::mat3 FrontView(vec3(1 / UnitsPerCell, 0, 0), vec3(0, 0, 1), vec3(0, 1 / UnitsPerCell, 0));

namespace {

/// Samples to a pixel, each way.
constexpr int Oversampling = 2;
/// Normals are kept as bytes.
constexpr float NormalScale = 127;
// Depth grows towards the viewer, so this value marks a sample where nothing was hit. As a ground
// level it hides nothing.
constexpr float Far = -1e6f;
/// In world units.
constexpr float OutlineWidth = 0.025f;
constexpr float Margin = 0.18f;
/// How far a solid must stand before another to be outlined against it, in model units.
constexpr float OutlineGap = 1.3f;
constexpr float LightPixelsPerUnit = 5;
constexpr float GroundShadowStrength = 0.36f;
const vec3 Up(0, 0, 1);
const vec3 Sun = normalize(vec3(-0.25f, 0.62f, 0.74f));
const Colour GroundShadow(0.07f, 0.09f, 0.22f);
const Colour Soot(0.2f, 0.14f, 0.14f);

/// The shadow on the ground is kept short, so that it hardly leaves the footprint and may be mirrored.
vec3 shadowOf(vec3 point) {
    // With the height capped at 22, a shadow shifts by at most 5.28 along x and 2.2 along y.
    const float height = std::clamp(point.z, 0.f, 22.f);
    return {vec2(point) + vec2(0.24f, -0.1f) * height, 0};
}

/// A view of the model that fills a plane of pixels.
struct Frame {
    Frame(const Model& model, const glm::mat3& view, float scale, float margin, bool withShadow) {
        toPixels = glm::mat3(vec3(scale, 0, 0), vec3(0, -scale, 0), vec3(0, 0, 1)) * view;
        // The bounds start crossed, as Far is negative, and the first vertex sets them. The model
        // must therefore have at least one.
        vec2 least(-Far), most(Far);
        for (const Solid& solid : model.solids) {
            for (const Vertex& vertex : solid.mesh) {
                const vec2 own = toPixels * vertex.position;
                const vec2 shadow = withShadow ? vec2(toPixels * shadowOf(vertex.position)) : own;
                least = min(least, min(own, shadow)), most = max(most, max(own, shadow));
            }
        }
        // The size is cut to a multiple of Oversampling, 101 to 100, so that picture() finds whole
        // blocks of samples to average.
        origin = vec3(glm::ceil(margin * scale - least), 0);
        size = ivec2(most + vec2(origin) + margin * scale) / Oversampling * Oversampling;
        toModel = inverse(toPixels);
    }

    vec3 project(vec3 point) const { return toPixels * point + origin; }
    // Undoes project() for the middle of a sample. The depth is needed because x and y alone stand
    // for a whole line of sight.
    vec3 pointAt(int x, int y, float depth) const { return toModel * (vec3(x + 0.5f, y + 0.5f, depth) - origin); }
    Triangle triangle(const Vertex* first) const {
        return {project(first[0].position), project(first[1].position), project(first[2].position)};
    }

    glm::mat3 toPixels, toModel;
    vec3 origin;
    ivec2 size;
};

/// What is seen at one sample.
struct Hit {
    float depth = Far;
    // An index into the model's solids, or -1 where nothing is seen.
    int16_t solid = -1;
    uint16_t triangle = 0;
};

/// Nothing is seen below the ground level. Without a fracture, a ruin's solids are seen as they were.
Plane<Hit> trace(const Model& model, const Frame& frame, const std::optional<Fracture>& fracture, float ground = Far) {
    Plane<Hit> hits(frame.size, {});
    for (size_t index = 0; index < model.solids.size(); ++index) {
        const Solid& solid = model.solids[index];
        for (size_t first = 0; first < solid.mesh.size(); first += 3) {
            // An underside would be seen as a lid inside a broken solid.
            if (solid.broken && solid.mesh[first].normal.z < -0.99f) continue;
            frame.triangle(&solid.mesh[first]).scan(frame.size, [&](int x, int y, float depth) {
                Hit& hit = hits.at(x, y);
                // At equal depth the earlier solid stays, so the order of the solids decides where
                // faces coincide.
                if (depth <= hit.depth) return;
                const vec3 point = frame.pointAt(x, y, depth);
                // A sample that is cut away leaves the stored hit alone, so that what stands
                // behind shows through the gap.
                if (point.z < ground || (solid.broken && fracture && point.z > fracture->heightAt(point))) return;
                // The narrow types allow for 32768 solids and 65536 triangles in a solid.
                hit = {depth, static_cast<int16_t>(index), static_cast<uint16_t>(first / 3)};
            });
        }
    }
    return hits;
}

/// Clears the splinters of a ruin that nothing joins to its first solid.
Plane<Hit> withoutSplinters(const Plane<Hit>& hits) {
    // A flood fill from the samples of solid 0 across shared sides, not corners. The result also
    // marks where the fill has been.
    Plane<Hit> joined(hits.size, {});
    std::vector<ivec2> open;
    const auto join = [&](ivec2 at) {
        // A step off the edge lands on the border sample it came from, which is already joined,
        // and so ends there.
        at = clamp(at, ivec2(0), hits.size - 1);
        if (hits.at(at.x, at.y).solid < 0 || joined.at(at.x, at.y).solid >= 0) return;
        joined.at(at.x, at.y) = hits.at(at.x, at.y);
        open.push_back(at);
    };
    for (int y = 0; y < hits.size.y; ++y) {
        for (int x = 0; x < hits.size.x; ++x) {
            if (hits.at(x, y).solid == 0) join({x, y});
        }
    }
    while (!open.empty()) {
        const ivec2 from = open.back();
        open.pop_back();
        for (const ivec2 step : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)}) join(from + step);
    }
    return joined;
}

/// What light from one direction reaches of the model.
class Light {
public:
    // The margin leaves empty samples around the model. Points outside the frame fall back on
    // these through near() and count as lit.
    Light(const Model& model, vec3 from, const std::optional<Fracture>& fracture)
        : frame_(model, view(from), LightPixelsPerUnit, 1, false), hits_(trace(model, frame_, fracture)) {}

    /// From 0 in shadow to 1.
    float at(vec3 point, vec3 normal) const {
        // The point is moved 0.35 off its surface and 0.25 towards the light, or the surface would
        // shadow itself. Taking off half a sample puts sample middles on whole numbers, so that
        // `within` can weigh the four around the point: with the left two lit and the point a
        // quarter of the way across, the result is 0.75.
        const vec3 seen = frame_.project(point + normal * 0.35f) - vec3(0.5f, 0.5f, -0.25f);
        const ivec2 corner(seen);
        const vec2 within = vec2(seen) - vec2(corner);
        const auto lit = [&](int x, int y) {
            return hits_.near(corner.x + x, corner.y + y).depth < seen.z ? 1.f : 0.f;
        };
        return glm::mix(glm::mix(lit(0, 0), lit(1, 0), within.x), glm::mix(lit(0, 1), lit(1, 1), within.x), within.y);
    }

private:
    // The light's direction becomes the depth axis. It must have length 1 to keep depths in model
    // units, and must not lie along y, where the cross product vanishes.
    static glm::mat3 view(vec3 from) {
        const vec3 across = normalize(cross(from, vec3(0, 1, 0)));
        return transpose(glm::mat3(across, cross(across, from), from));
    }

    Frame frame_;
    Plane<Hit> hits_;
};

class Renderer {
public:
    // Members are initialised in the order of their declaration, and this order matters: hits_
    // reads frame_, and surroundings_ reads hits_.
    Renderer(const Model& model, const Shot& shot)
        : model_(model),
          shot_(shot),
          frame_(model, shot.view, shot.ppu * Oversampling, Margin, shot.onGround && !model.onPlot),
          eye_(transpose(shot.view)[2]),
          hits_(trace(model, frame_, model.fracture, shot.onGround ? 0 : Far)),
          sunlight_(model, Sun, model.fracture),
          formerSky_(model.fracture ? std::optional(Light(model, Up, std::nullopt)) : std::nullopt),
          surroundings_(surroundings()),
          shaded_(frame_.size, {}) {
        // Splinters go before the shading, so that neither shade() nor outlined() meets them.
        if (model.fracture && model.onPlot) hits_ = withoutSplinters(hits_);
        // shade() reads these through covered(), so they must be filled before the loop below.
        for (const Solid& solid : model.solids) bounds_.push_back(Bounds::of(solid.mesh));
        for (int y = 0; y < frame_.size.y; ++y) {
            for (int x = 0; x < frame_.size.x; ++x) {
                if (hits_.at(x, y).solid >= 0) shaded_.at(x, y) = shade(x, y);
            }
        }
    }

    Sprite picture() const {
        const ivec2 size = frame_.size / Oversampling;
        Sprite sprite{Canvas(size.x, size.y), vec2(frame_.origin) / static_cast<float>(Oversampling), shot_.ppu};
        const Plane<float> shadow = groundShadow();
        auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(sprite.canvas.surface()));
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                vec4 sum(0);
                for (int sample = 0; sample < Oversampling * Oversampling; ++sample) {
                    sum += outlined(x * Oversampling + sample % Oversampling, y * Oversampling + sample / Oversampling);
                }
                // A sample is either empty or opaque, so the mean is already premultiplied, as
                // Cairo expects: one covered sample in four gives alpha 0.25 and a quarter of its
                // colour.
                sum /= Oversampling * Oversampling;
                // The shadow fills what the model leaves open: at alpha 0.25, a full shadow adds
                // 0.36 * 0.75 = 0.27.
                sum += vec4(GroundShadow, 1) * shadow.at(x, y) * (1 - sum.a);
                // In premultiplied colour no channel may exceed alpha, hence the upper limit. The
                // added 0.5 rounds to the nearest byte.
                const glm::uvec4 bytes(clamp(sum, 0.f, sum.a) * 255.f + 0.5f);
                *pixels++ = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
            }
        }
        cairo_surface_mark_dirty(sprite.canvas.surface());
        return sprite;
    }

private:
    struct Shaded {
        Colour colour;
        glm::i8vec3 normal;
    };

    /// For each pixel the summed depth and the count of its neighbours. What lies behind its neighbours is in a nook.
    Plane<vec2> surroundings() const {
        // Depth and count are blurred alike, so their quotient is the mean depth of the covered
        // neighbours, and empty pixels do not distort it.
        Plane<vec2> depths(frame_.size / Oversampling, vec2(0));
        for (int y = 0; y < depths.size.y; ++y) {
            for (int x = 0; x < depths.size.x; ++x) {
                const Hit& hit = hits_.at(x * Oversampling, y * Oversampling);
                if (hit.solid >= 0) depths.at(x, y) = {hit.depth, 1};
            }
        }
        blur(depths, static_cast<int>(shot_.ppu * 0.1f));
        return depths;
    }

    Plane<float> groundShadow() const {
        Plane<float> shadow(frame_.size / Oversampling, 0);
        if (!shot_.onGround) return shadow;
        const auto corner = [&](const Vertex& vertex) {
            return frame_.project(shadowOf(vertex.position)) / static_cast<float>(Oversampling);
        };
        // On a plot the first solid alone casts this shadow, and the constructor reserves no room
        // in the frame for others.
        for (const Solid& solid : std::span(model_.solids).first(model_.onPlot ? 1 : model_.solids.size())) {
            for (size_t at = 0; at < solid.mesh.size(); at += 3) {
                const Vertex* first = &solid.mesh[at];
                if (solid.broken && first->position.z > model_.fracture->heightAt(first->position)) continue;
                // The strength is set, not added, so overlapping triangles do not darken the
                // ground twice.
                Triangle(corner(first[0]), corner(first[1]), corner(first[2]))
                    .scan(shadow.size, [&](int x, int y, float) { shadow.at(x, y) = GroundShadowStrength; });
            }
        }
        // The blur runs twice each way and so spreads by at most 2 / 2.8 of the margin: 10 of 16
        // pixels at a ppu of 90.
        blur(shadow, static_cast<int>(shot_.ppu * Margin / 2.8f));
        return shadow;
    }

    // Needs a sample that hit something, since the solid's index is used unchecked.
    Shaded shade(int x, int y) const {
        const Hit& hit = hits_.at(x, y);
        const Solid& solid = model_.solids[hit.solid];
        const Vertex* corners = &solid.mesh[hit.triangle * 3];
        const vec3 weights = frame_.triangle(corners).weights(x, y);
        const vec3 point = frame_.pointAt(x, y, hit.depth);
        vec3 normal = normalize(glm::mat3(corners[0].normal, corners[1].normal, corners[2].normal) * weights);
        // The back of a surface is seen when its normal points away from the viewer. The slack
        // spares smoothed normals that tip slightly away near a silhouette.
        const bool inside = dot(normal, eye_) < -0.15f;
        if (inside) normal = -normal;

        const vec2 onSurface = glm::mat3x2(corners[0].onSurface, corners[1].onSurface, corners[2].onSurface) * weights;
        if (inside && solid.broken && !model_.fracture->gutted) return brokenStone(solid.material, x, y);
        const Colour colour = weathered(hit.solid, solid.material.at(onSurface), point, normal, inside);
        const Finish finish = solid.material.pattern->finish;
        // A glowing surface ignores sun and shadow. Its tone runs from about -0.45 seen edge-on to
        // 0.55 seen face-on.
        if (finish == Finish::Glow) return {toned(colour, dot(normal, eye_) - 0.45f), normal * NormalScale};

        const vec2 around = surroundings_.at(x / Oversampling, y / Oversampling);
        // Neighbours that are 2 units nearer on average darken the sample by 0.26; standing 1 unit
        // before them brightens it by no more than 0.06.
        const float nook = std::clamp((around.x / std::max(around.y, 0.01f) - hit.depth) * 0.13f, -0.06f, 0.3f);
        return {lit(colour, finish, point, normal, nook), normal * NormalScale};
    }

    /// Looking into a solid that is not hollow, one sees the rough top of what is left.
    static Shaded brokenStone(const Material& material, int x, int y) {
        constexpr float GrainSize = 14;
        // The normal is the same throughout, so outlined() finds no creases within the broken top.
        return {toned(material.colour, hashed(vec2(x, y) / GrainSize) * 0.3f - 0.2f), Up * NormalScale};
    }

    Colour weathered(int index, Colour colour, vec3 point, vec3 normal, bool inside) const {
        const Solid& solid = model_.solids[index];
        if (solid.material.pattern->finish == Finish::Matt) colour = covered(colour, bounds_[index], point, normal);
        if (!model_.fracture || !model_.fracture->gutted) return colour;
        // A level surface that the whole building kept from the sky was a floor indoors, even if
        // it lies open now.
        const bool floor = normal.z > 0.95f && formerSky_->at(point, normal) < 0.5f;
        return burnt(colour, point, solid.broken, (inside && solid.broken) || floor);
    }

    /// The cover ends in a wavy line above a solid's lower edge, so that eaves and branches still show.
    Colour covered(Colour colour, const Bounds& bounds, vec3 point, vec3 normal) const {
        if (shot_.coverage == 0 || normal.z < 0.36f) return colour;
        const float drift = noise(vec2(point) / 2.6f);
        // For a solid 8 high that starts at 10, a drift of 0.5 puts the edge at 10 + 8 * 0.35 =
        // 12.8.
        const float edge = bounds.least.z + bounds.size().z * (0.22f + 0.26f * drift);
        return point.z > edge && noise(vec2(point) / 3.4f + 9.f) < shot_.coverage
                   ? toned(shot_.cover, (drift - 0.5f) * 0.15f)
                   : colour;
    }

    /// A raw edge along the fracture, soot below it and in patches, and a gutted inside.
    Colour burnt(Colour colour, vec3 point, bool broken, bool indoors) const {
        const float below = model_.fracture->heightAt(point) - point.z;
        if (broken && below < 0.55f) return mix(colour, Colour(0.8f, 0.72f, 0.62f), 0.45f);
        const float smudge = noise(vec2(point.x - point.y, point.z * 0.7f + (point.x + point.y) * 0.4f) / 4.5f);
        const float nearEdge = broken ? 1 - glm::smoothstep(0.f, 2 + smudge * 5, below) : 0;
        // With a smudge of 0.4 the soot fades out over 4 units below the fracture. Halfway down,
        // nearEdge is 0.5 and the soot 0.05 + 0.21 = 0.26.
        const float soot = 0.05f + 0.42f * nearEdge + 0.34f * glm::smoothstep(0.62f, 0.8f, smudge);
        return mix(colour, Soot, indoors ? 0.62f + 0.3f * smudge : soot);
    }

    Colour lit(Colour colour, Finish finish, vec3 point, vec3 normal, float nook) const {
        const float sun = sunlight_.at(point, normal);
        const float direct = std::max(dot(normal, Sun), 0.f) * glm::mix(0.3f, 1.f, sun);
        const float loft = std::clamp(point.z / 22, 0.f, 1.f) * 0.16f * (1 - std::abs(normal.z));
        // A flat roof near the ground comes to about 0.28 in the sun and -0.28 in shadow, where
        // 0.3 of the direct light remains.
        const float tone = -0.72f + 0.2f * normal.z + 1.08f * direct + loft - nook;
        colour = toned(colour, finish == Finish::Glass ? tone * 0.5f : tone);
        if (finish == Finish::Matt) return colour;
        const float gleam = glm::smoothstep(0.955f, 0.985f, dot(normal, normalize(Sun + eye_)));
        return mix(colour, White, 0.5f * gleam * sun);
    }

    /// The sample with its lines: dark around whatever stands in front, faint where solids meet, light along edges.
    vec4 outlined(int x, int y) const {
        // At a ppu of 90 the ring reaches 4 samples straight and 3 each way diagonally, which is
        // nearly round. It is at least 2, which the steps of the edge test below rely on.
        const int far = std::max(2, static_cast<int>(OutlineWidth * shot_.ppu * Oversampling)),
                  slant = (far * 3 + 2) / 4;
        // Leaving this border blank keeps the lookups around a sample inside the plane.
        if (x < far || y < far || x + far >= frame_.size.x || y + far >= frame_.size.y) return vec4(0);
        const Hit& hit = hits_.at(x, y);
        const std::array<ivec2, 8> ring{{{far, 0},
                                         {-far, 0},
                                         {0, far},
                                         {0, -far},
                                         {slant, slant},
                                         {-slant, slant},
                                         {slant, -slant},
                                         {-slant, -slant}}};
        for (const ivec2 step : ring) {
            // Covered samples look less far, so the line is thicker outside the nearer solid's
            // rival than on it.
            const ivec2 at = ivec2(x, y) + (hit.solid < 0 ? step : step * 3 / 4);
            const Hit& other = hits_.at(at.x, at.y);
            // An empty sample has the depth Far, so a solid beside it passes this test, while an
            // empty neighbour does not.
            if (other.solid == hit.solid || other.depth < hit.depth + OutlineGap) continue;
            const Colour line = toned(shaded_.at(at.x, at.y).colour, shot_.outlineTone);
            return {hit.solid < 0 ? line : mix(toned(shaded_.at(x, y).colour, -0.3f), line, 0.7f), 1};
        }
        if (hit.solid < 0) return vec4(0);

        const Shaded& own = shaded_.at(x, y);
        // Looking only right and up draws a seam or crease on one side, one pixel wide.
        for (const ivec2 step : {ivec2(2, 0), ivec2(0, -2)}) {
            const ivec2 at = ivec2(x, y) + step;
            if (hits_.at(at.x, at.y).solid != hit.solid) return {toned(own.colour, -0.35f), 1};
            // Both normals are scaled to bytes, hence the squared scale. The limit of 0.72 is an
            // angle of about 44 degrees.
            if (dot(vec3(own.normal), vec3(shaded_.at(at.x, at.y).normal)) < 0.72f * NormalScale * NormalScale)
                return {toned(own.colour, 0.6f), 1};
        }
        return {own.colour, 1};
    }

    // The model and the shot are referred to, not copied, and must outlive the renderer.
    const Model& model_;
    const Shot& shot_;
    Frame frame_;
    /// The way to the viewer.
    vec3 eye_;
    Plane<Hit> hits_;
    Light sunlight_;
    /// Tells what was indoors before a ruin lost its roof.
    std::optional<Light> formerSky_;
    Plane<vec2> surroundings_;
    Plane<Shaded> shaded_;
    std::vector<Bounds> bounds_;
};

}  // namespace

Sprite render(const Model& model, const Shot& shot) {
    return Renderer(model, shot).picture();
}

}  // namespace bake::levels
