/*
 * Builds a synthetic benchmark character, and a motion for it, straight into a caller's
 * SceneBuilder. AddHeavyCharacter adds the nodes, joint chain, materials and mesh, then fills the
 * mesh in a fixed order: AddTorus writes the points and face indices that AddUvSets, AddInfluences
 * and AddBlendShapes read back. The Grid handed to the first three ties a point's index to its row
 * and column. AddHeavyMotion runs afterwards on the returned handles and needs the same builder.
 * The values come from plain formulas without randomness, so equal sizes give equal data.
 */
#include "heavy_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bench {
namespace {

constexpr float kMajorRadius = 60;
constexpr float kMinorRadius = 20;

struct Grid {
    uint32_t columns;  // around the tube
    uint32_t rows;     // around the torus
    // Wraps both coordinates, so a neighbour one past the end lands on the first column or row and
    // the torus closes without duplicate seam points. With 500 columns and 500 rows, Point(500,
    // 499) is 499 * 500 + 0 = 249500. Neither count may be zero.
    uint32_t Point(uint32_t column, uint32_t row) const {
        return (row % rows) * columns + column % columns;
    }
};

// Points are pushed row by row, which has to match the order Grid::Point computes, since the faces
// address them by it.
void AddTorus(hostscene::MeshModel& mesh, const Grid& grid) {
    const float tau = 2 * std::numbers::pi_v<float>;
    mesh.points.reserve(size_t{grid.columns} * grid.rows);
    mesh.normals.reserve(mesh.points.capacity());
    for (uint32_t row = 0; row < grid.rows; ++row) {
        const float u = tau * row / grid.rows;
        for (uint32_t column = 0; column < grid.columns; ++column) {
            const float v = tau * column / grid.columns;
            const float ring = kMajorRadius + kMinorRadius * std::cos(v);
            mesh.points.push_back(
                {ring * std::cos(u), ring * std::sin(u), kMinorRadius * std::sin(v)});
            mesh.normals.push_back(
                {std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v)});
        }
    }
    const size_t triangles = size_t{2} * grid.columns * grid.rows;
    mesh.faceVertexIndices.reserve(triangles * 3);
    mesh.faceMaterials.reserve(triangles);
    for (uint32_t row = 0; row < grid.rows; ++row) {
        for (uint32_t column = 0; column < grid.columns; ++column) {
            const int32_t a = static_cast<int32_t>(grid.Point(column, row));
            const int32_t b = static_cast<int32_t>(grid.Point(column + 1, row));
            const int32_t c = static_cast<int32_t>(grid.Point(column + 1, row + 1));
            const int32_t d = static_cast<int32_t>(grid.Point(column, row + 1));
            mesh.faceVertexIndices.insert(mesh.faceVertexIndices.end(), {a, b, c, a, c, d});
            // The outer half of the tube wears the second material.
            const uint32_t slot = column < grid.columns / 2 ? 1 : 0;
            mesh.faceMaterials.insert(mesh.faceMaterials.end(), {slot, slot});
        }
    }
    // Normals were pushed in step with the points, so the same indices serve both.
    mesh.normalIndices = mesh.faceVertexIndices;
}

void AddUvSets(hostscene::MeshModel& mesh, const Grid& grid, uint32_t count) {
    for (uint32_t set = 0; set < count; ++set) {
        hostscene::UvSetModel uvs;
        if (set == 0) {
            for (uint32_t row = 0; row < grid.rows; ++row) {
                for (uint32_t column = 0; column < grid.columns; ++column) {
                    uvs.uvs.push_back({static_cast<float>(column) / grid.columns,
                                       static_cast<float>(row) / grid.rows});
                }
            }
            uvs.indices = mesh.faceVertexIndices;
        } else {
            // These sets hold one pair per face vertex in face order and leave `indices` unset.
            // The flat projection divides x and y by 120; with an outer radius of 80 the values
            // lie within about -0.67 to 0.67.
            uvs.uvs.reserve(mesh.faceVertexIndices.size());
            for (int32_t point : mesh.faceVertexIndices) {
                const auto& p = mesh.points[static_cast<size_t>(point)];
                uvs.uvs.push_back({p[0] / (2 * kMajorRadius), p[1] / (2 * kMajorRadius)});
            }
        }
        mesh.uvSets.push_back(std::move(uvs));
    }
}

// Each point leans on the joints nearest its ring's place along the chain.
void AddInfluences(hostscene::MeshModel& mesh, const Grid& grid,
                   const std::vector<hostscene::NodeId>& joints, uint32_t perPoint) {
    mesh.influencesPerPoint = static_cast<int32_t>(perPoint);
    const size_t points = mesh.points.size();
    mesh.influenceJoints.reserve(points * perPoint);
    mesh.influenceWeights.reserve(points * perPoint);
    for (size_t point = 0; point < points; ++point) {
        const size_t row = point / grid.columns;
        // row is below grid.rows, so first stays below the joint count: with 100 joints and 500
        // rings, row 499 gives 499 * 100 / 500 = 99.
        const size_t first = row * joints.size() / grid.rows;
        for (uint32_t k = 0; k < perPoint; ++k) {
            // Near the chain's end the clamp repeats the last joint: first = 99 with four
            // influences lists joint 99 four times at 0.25, which keeps the count per point fixed
            // and the weights summing to 1. The joint list must not be empty, or size() - 1 would
            // wrap.
            mesh.influenceJoints.push_back(joints[std::min(first + k, joints.size() - 1)]);
            mesh.influenceWeights.push_back(1.0f / static_cast<float>(perPoint));
        }
    }
}

void AddBlendShapes(hostscene::SceneBuilder& builder, hostscene::MeshId id, uint32_t count,
                    uint32_t pointsEach) {
    const uint32_t points = static_cast<uint32_t>(builder.Mesh(id).points.size());
    for (uint32_t shape = 0; shape < count; ++shape) {
        const std::string name = "Shape" + std::to_string(shape);
        hostscene::BlendShapeModel& target =
            builder.BlendShape(builder.AddBlendShape(id, name.c_str()));
        // A stride of 7919 points spreads the shapes' starts: shape 1 on a 256-point mesh starts
        // at 7919 % 256 = 239. The zero test avoids a modulo by zero.
        const uint32_t start = points == 0 ? 0 : (shape * 7919u) % points;
        for (uint32_t i = 0; i < pointsEach && points > 0; ++i) {
            // A run past the last point continues at point 0; the indices within a shape are
            // distinct only while pointsEach does not exceed the point count.
            target.pointIndices.push_back(static_cast<int32_t>((start + i) % points));
            target.offsets.push_back({0.01f * static_cast<float>(i % 17), 0, 0.5f});
        }
    }
}

}  // namespace

HeavyCharacter AddHeavyCharacter(hostscene::SceneBuilder& builder, const HeavyCharacterSize& size) {
    HeavyCharacter character;
    character.root = builder.AddRoot("Root");
    character.skeletonRoot = builder.AddNode(character.root, "Hero", HostObjectKind::SkeletonRoot);
    // The skeleton's node comes first, so its joints are known when the mesh is written.
    const hostscene::NodeId rig = builder.AddNode(character.skeletonRoot, "Rig");
    character.skeleton = builder.AddSkeleton(rig, "HeroSkeleton");
    // At least one joint is made even for a size of 0, because AddInfluences indexes the last
    // joint.
    for (uint32_t j = 0; j < std::max(size.joints, 1u); ++j) {
        const std::string name = "Joint" + std::to_string(j);
        std::optional<hostscene::NodeId> parent;
        if (!character.joints.empty()) parent = character.joints.back();
        character.joints.push_back(builder.AddJoint(character.skeleton, parent, name.c_str()));
        // AddHeavyMotion repeats these translations in its samples, so change both together.
        builder.Node(character.joints.back()).transform.translation[2] = j == 0 ? 0 : 1;
    }

    const uint32_t skin = builder.AddMaterial("Skin", HostMaterialKind{0});
    const uint32_t cloth = builder.AddMaterial("Cloth", HostMaterialKind{0});
    const hostscene::NodeId body = builder.AddNode(character.skeletonRoot, "Body");
    character.mesh = builder.AddMesh(body, "BodyMesh");
    hostscene::MeshModel& mesh = builder.Mesh(character.mesh);
    // Three is the fewest points or rings that still enclose an area, and the minimum keeps
    // Grid::Point from a modulo by zero.
    const Grid grid{std::max(size.ringPoints, 3u), std::max(size.rings, 3u)};
    AddTorus(mesh, grid);
    AddUvSets(mesh, grid, size.uvSets);
    AddInfluences(mesh, grid, character.joints, size.influencesPerPoint);
    mesh.skeleton = character.skeleton;
    // The order matters: slot 0 from AddTorus is skin, slot 1 is cloth.
    mesh.materialIndices = {skin, cloth};
    AddBlendShapes(builder, character.mesh, size.blendShapes, size.blendShapePoints);
    return character;
}

void AddHeavyMotion(hostscene::SceneBuilder& builder, const HeavyCharacter& character,
                    const HeavyMotionSize& size) {
    const uint32_t targets = static_cast<uint32_t>(builder.Mesh(character.mesh).blendShapes.size());
    // Caps the tracks at the shapes the mesh has, so no weight refers to a missing target.
    const uint32_t tracks = std::min(size.blendShapeTracks, targets);
    hostscene::MotionModel& motion = builder.AddMotion(character.skeleton, "Swim");
    motion.jointFrames.reserve(size.frames);
    motion.blendShapeFrames.reserve(size.frames);
    for (uint32_t frame = 0; frame < size.frames; ++frame) {
        hostscene::JointFrameModel joints;
        joints.frame = frame;
        joints.samples.reserve(character.joints.size());
        for (size_t j = 0; j < character.joints.size(); ++j) {
            // A wave running down the chain: a small turn about Z per joint.
            const float half = 0.05f * std::sin(0.05f * frame + 0.1f * static_cast<float>(j));
            hostscene::JointSampleModel sample;
            sample.joint = character.joints[j];
            sample.translation = {0, 0, j == 0 ? 0.0f : 1.0f};
            // The quaternion is x, y, z, w built from the half angle, so the turn itself peaks at
            // 0.1 radians.
            sample.rotation = {0, 0, std::sin(half), std::cos(half)};
            joints.samples.push_back(sample);
        }
        motion.jointFrames.push_back(std::move(joints));

        hostscene::BlendShapeFrameModel weights;
        weights.frame = frame;
        for (uint32_t t = 0; t < tracks; ++t) {
            weights.weights.push_back(
                {hostscene::BlendShapeRef{character.mesh, t},
                 0.5f + 0.5f * std::sin(0.01f * frame + static_cast<float>(t))});
        }
        motion.blendShapeFrames.push_back(std::move(weights));

        // A stride of 0 means no root keys, and testing it first avoids a modulo by zero. The
        // defaults give 200 keys, at frames 0 to 1990.
        if (size.rootKeyStride > 0 && frame % size.rootKeyStride == 0) {
            HostTransformKey key{frame, hostscene::IdentityTransform()};
            key.transform.translation[1] = 0.1f * static_cast<float>(frame);
            motion.rootKeys.push_back(key);
        }
    }
}

}  // namespace bench
