/*
 * Boxes, compares and moves meshes, and gives the height at which a ruin breaks off.
 */
#include "modelling/Model.h"

#include "modelling/Chance.h"

namespace bake::levels {

Bounds Bounds::of(const Mesh& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh) bounds.add(vertex.position);
    return bounds;
}

bool Bounds::touches(const Bounds& other, float slack) const {
    // With slack 0, boxes that merely share a face don't touch, as the comparisons are strict.
    return all(lessThan(least, other.most + slack)) && all(lessThan(other.least, most + slack));
}

float Fracture::heightAt(glm::vec2 ground) const {
    // Steps the size of a tile, set off so that no wall lies exactly along one.
    const glm::vec2 tile = ground / 2.3f + 0.37f;
    const float down = glm::smoothstep(-0.5f, 0.5f, glm::dot(ground - middle, fall));
    // Noise adds up to 3 either way and the tiles 1.2, so the surface stays within 4.2 of the
    // slope.
    return glm::mix(high, low, down) + (noise(ground / 5.f) - 0.5f) * 6 + (hashed(tile) - 0.5f) * 2.4f;
}

Mesh transformed(Mesh mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals upright on their faces under uneven scaling, which the
    // matrix itself would not. It needs a transform that can be inverted, so no scale of 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex& vertex : mesh) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    return mesh;
}

}  // namespace bake::levels
