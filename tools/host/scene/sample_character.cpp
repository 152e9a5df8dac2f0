/*
 * Builds a skinned, animated figure in a SceneBuilder. AddCharacter drives the steps: joints come
 * first because the skin weights refer to their ids, then the geometry, because AddSkinning reads
 * its points, then blend shapes and motions. The parts agree through shared index formulas:
 * PointIndex numbers the side points row by row for the triangles and the blend shapes, and
 * AddGeometry must append points in that same order. kJoints supplies the heights for the bind
 * pose, the weights and the animation frames, so a change there moves all three together.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/scene/sample_parts.h"

// The sample character: a body of revolution 180 units tall standing on the
// origin (Z up), skinned to a chain of five joints.
namespace hostscene::sample {

namespace {

constexpr int kSegments = 16;  // around the body
constexpr int kRings = 10;     // along its height; kRings + 1 rows of points
constexpr float kHeight = 180;
constexpr int kFrames = 30;

struct JointPlace {
    const char* name;
    float height;  // above the ground, at bind time
};

// Heights must ascend: AddJoints chains the entries in this order, each the parent of the next,
// and AddSkinning searches them upwards.
constexpr JointPlace kJoints[] = {
    {"Hips", 90}, {"Spine", 115}, {"Chest", 140}, {"Neck", 160}, {"Head", 175},
};
constexpr int kJointCount = sizeof(kJoints) / sizeof(kJoints[0]);

// Gives 14 at both ends and 22 at half height, which keeps x within the 50 units that the front
// projection of UV set 1 spans.
float RadiusAt(float z) {
    return 14 + 8 * static_cast<float>(std::sin(std::numbers::pi * z / kHeight));
}

float Angle(int segment) { return 2 * std::numbers::pi_v<float> * segment / kSegments; }

// The modulo closes the ring: segment 16 gives the same point as segment 0. The rows take 11 * 16
// = 176 indices, so the two cap centres are 176 and 177.
int PointIndex(int ring, int segment) { return ring * kSegments + segment % kSegments; }
constexpr int kBottomCentre = (kRings + 1) * kSegments;
constexpr int kTopCentre = kBottomCentre + 1;

struct Triangle {
    int corners[3];    // point indices
    int uvCorners[3];  // indices into the first UV set
    int normals[3];    // indices into the normals
    bool lowerHalf;    // bound to the cloth slot
};

// UV set 0 unrolls the side (with a seam column) and maps both caps to one disc.
int SideUv(int ring, int column) { return ring * (kSegments + 1) + column; }
// The side uses 17 * 11 = 187 UVs, so the cap rim starts at 187 and the centre is 203. AddGeometry
// must append them in that order.
constexpr int kCapUvBase = (kSegments + 1) * (kRings + 1);
constexpr int kCapCentreUv = kCapUvBase + kSegments;
constexpr int kBottomNormal = kSegments;
constexpr int kTopNormal = kSegments + 1;

std::vector<Triangle> Triangles() {
    std::vector<Triangle> triangles;
    for (int k = 0; k < kRings; ++k) {
        // Rings 0 to 4 reach up to height 90, so the cloth ends at the hips.
        bool lower = k < kRings / 2;
        for (int j = 0; j < kSegments; ++j) {
            // Corners run counter-clockwise seen from outside. At the last segment b wraps to the
            // first point of the ring while ub moves on to column 16, so the texture ends at u = 1
            // instead of running back to 0.
            int a = PointIndex(k, j), b = PointIndex(k, j + 1);
            int c = PointIndex(k + 1, j + 1), d = PointIndex(k + 1, j);
            int ua = SideUv(k, j), ub = SideUv(k, j + 1), uc = SideUv(k + 1, j + 1),
                ud = SideUv(k + 1, j);
            int na = j, nb = (j + 1) % kSegments;
            triangles.push_back({{a, b, c}, {ua, ub, uc}, {na, nb, nb}, lower});
            triangles.push_back({{a, c, d}, {ua, uc, ud}, {na, nb, na}, lower});
        }
    }
    for (int j = 0; j < kSegments; ++j) {
        int next = (j + 1) % kSegments;
        // The bottom lists next before j and the top j before next, so that both caps face
        // outwards.
        triangles.push_back({{kBottomCentre, PointIndex(0, next), PointIndex(0, j)},
                             {kCapCentreUv, kCapUvBase + next, kCapUvBase + j},
                             {kBottomNormal, kBottomNormal, kBottomNormal},
                             true});
        triangles.push_back({{kTopCentre, PointIndex(kRings, j), PointIndex(kRings, next)},
                             {kCapCentreUv, kCapUvBase + j, kCapUvBase + next},
                             {kTopNormal, kTopNormal, kTopNormal},
                             false});
    }
    return triangles;
}

void AddGeometry(MeshModel& mesh) {
    for (int k = 0; k <= kRings; ++k) {
        float z = kHeight * k / kRings;
        for (int j = 0; j < kSegments; ++j) {
            float r = RadiusAt(z);
            mesh.points.push_back({r * std::cos(Angle(j)), r * std::sin(Angle(j)), z});
        }
    }
    mesh.points.push_back({0, 0, 0});
    mesh.points.push_back({0, 0, kHeight});

    for (int j = 0; j < kSegments; ++j) {
        // One horizontal normal per segment serves all rings; the slope of the body is left out.
        mesh.normals.push_back({std::cos(Angle(j)), std::sin(Angle(j)), 0});
    }
    mesh.normals.push_back({0, 0, -1});
    mesh.normals.push_back({0, 0, 1});

    UvSetModel unrolled;
    for (int k = 0; k <= kRings; ++k) {
        for (int column = 0; column <= kSegments; ++column) {
            unrolled.uvs.push_back(
                {static_cast<float>(column) / kSegments, static_cast<float>(k) / kRings});
        }
    }
    for (int j = 0; j < kSegments; ++j) {
        unrolled.uvs.push_back(
            {0.5f + 0.5f * std::cos(Angle(j)), 0.5f + 0.5f * std::sin(Angle(j))});
    }
    unrolled.uvs.push_back({0.5f, 0.5f});

    // UV set 1: a front projection, one UV per point.
    UvSetModel projected;
    // The cap centres are already in points, so they get a UV too and the triangle corners can
    // serve as indices into this set.
    for (const Float3& p : mesh.points) {
        projected.uvs.push_back({(p[0] + 25) / 50, p[2] / kHeight});
    }

    for (const Triangle& triangle : Triangles()) {
        for (int c = 0; c < 3; ++c) {
            mesh.faceVertexIndices.push_back(triangle.corners[c]);
            mesh.normalIndices.push_back(triangle.normals[c]);
            unrolled.indices.push_back(triangle.uvCorners[c]);
            projected.indices.push_back(triangle.corners[c]);
        }
        // This is a position in materialIndices below: 0 is skin, 1 is cloth.
        mesh.faceMaterials.push_back(triangle.lowerHalf ? 1 : 0);
    }
    mesh.uvSets = {std::move(unrolled), std::move(projected)};
    mesh.materialIndices = {kSkinMaterial, kClothMaterial};
}

// Two influences per point, blended between the joints above and below it.
void AddSkinning(MeshModel& mesh, const std::vector<NodeId>& joints) {
    mesh.influencesPerPoint = 2;
    for (const Float3& p : mesh.points) {
        // At z = 126 the joints are Spine (115) and Chest (140), so t = 11 / 25 = 0.44 and the
        // weights are 0.56 and 0.44.
        int below = 0;
        while (below + 1 < kJointCount && kJoints[below + 1].height <= p[2]) {
            ++below;
        }
        // From the Head's height upwards there is no higher joint, so the lower neighbour fills
        // the second place with weight 0.
        int above = below + 1 < kJointCount ? below + 1 : below - 1;
        float span = kJoints[above].height - kJoints[below].height;
        float t = above > below ? (p[2] - kJoints[below].height) / span : 0;
        // Below the Hips t is negative, for instance (18 - 90) / 25 = -2.88, and the clamp binds
        // the point wholly to the Hips.
        t = std::clamp(t, 0.0f, 1.0f);
        mesh.influenceJoints.push_back(joints[below]);
        mesh.influenceJoints.push_back(joints[above]);
        mesh.influenceWeights.push_back(1 - t);
        mesh.influenceWeights.push_back(t);
    }
}

// "Belly" pushes the middle rings out; "Breathe" widens the chest rings.
void AddBlendShapes(SceneBuilder& b, MeshId id) {
    struct Bulge {
        const char* name;
        int firstRing, lastRing;
        float push;
    };
    // The order fixes the indices: AddBlendShapeFrames refers to Belly as 0 and Breathe as 1.
    // Belly covers heights 72 to 108, Breathe 126 to 144.
    for (const Bulge& bulge : {Bulge{"Belly", 4, 6, 4.0f}, Bulge{"Breathe", 7, 8, 1.5f}}) {
        BlendShapeModel& shape = b.BlendShape(b.AddBlendShape(id, bulge.name));
        for (int k = bulge.firstRing; k <= bulge.lastRing; ++k) {
            for (int j = 0; j < kSegments; ++j) {
                // Only the moved points are listed, each with the offset at the same position.
                shape.pointIndices.push_back(PointIndex(k, j));
                shape.offsets.push_back(
                    {bulge.push * std::cos(Angle(j)), bulge.push * std::sin(Angle(j)), 0});
            }
        }
    }
}

HostTransform RestTransform(int joint) {
    HostTransform transform = IdentityTransform();
    // The translation is relative to the parent, so the heights become steps: 90, 25, 25, 20, 15.
    float parentHeight = joint == 0 ? 0 : kJoints[joint - 1].height;
    transform.translation[2] = kJoints[joint].height - parentHeight;
    return transform;
}

std::vector<NodeId> AddJoints(SceneBuilder& b, SkeletonId skeleton) {
    std::vector<NodeId> joints;
    for (int i = 0; i < kJointCount; ++i) {
        std::optional<NodeId> parent;
        if (i > 0) {
            parent = joints.back();
        }
        NodeId joint = b.AddJoint(skeleton, parent, kJoints[i].name);
        NodeModel& node = b.Node(joint);
        node.transform = RestTransform(i);
        // The bind matrix holds the height above ground, not the step from the parent: 115 for the
        // Spine, whose transform has 25.
        node.bindMatrix[14] = kJoints[i].height;
        joints.push_back(joint);
    }
    return joints;
}

// One pose per joint and frame; `pose` gives the rotation and the extra lift
// and scale of joint i at phase p.
struct Pose {
    Float4 rotation;
    float lift;
    float scale;
};

template <class PoseOf>
void AddJointFrames(MotionModel& motion, const std::vector<NodeId>& joints, PoseOf pose) {
    for (int f = 0; f < kFrames; ++f) {
        // Dividing by kFrames, not kFrames - 1, puts the full turn at frame 30, so the last frame
        // does not repeat frame 0 when the motion loops.
        float phase = 2 * std::numbers::pi_v<float> * f / kFrames;
        JointFrameModel frame;
        frame.frame = static_cast<uint32_t>(f);
        for (int i = 0; i < kJointCount; ++i) {
            Pose p = pose(i, phase);
            HostTransform rest = RestTransform(i);
            JointSampleModel sample;
            sample.joint = joints[i];
            // The sample holds the full local translation, so the lift is added to the rest step
            // rather than stored alone.
            sample.translation = {rest.translation[0], rest.translation[1],
                                  rest.translation[2] + p.lift};
            sample.rotation = p.rotation;
            sample.scale = {p.scale, p.scale, p.scale};
            frame.samples.push_back(sample);
        }
        motion.jointFrames.push_back(std::move(frame));
    }
}

void AddBlendShapeFrames(MotionModel& motion, MeshId mesh, float (*belly)(float),
                         float (*breathe)(float)) {
    for (int f = 0; f < kFrames; ++f) {
        float phase = 2 * std::numbers::pi_v<float> * f / kFrames;
        BlendShapeFrameModel frame;
        frame.frame = static_cast<uint32_t>(f);
        frame.weights.push_back({BlendShapeRef{mesh, 0}, belly(phase)});
        frame.weights.push_back({BlendShapeRef{mesh, 1}, breathe(phase)});
        motion.blendShapeFrames.push_back(std::move(frame));
    }
}

void AddMotions(SceneBuilder& b, SkeletonId skeleton, MeshId mesh,
                const std::vector<NodeId>& joints) {
    constexpr Float3 kX{1, 0, 0}, kZ{0, 0, 1};
    MotionModel& walk = b.AddMotion(skeleton, "Walk");
    AddJointFrames(walk, joints, [&](int joint, float phase) {
        switch (joint) {
            case 0:
                // The absolute value gives two rises of the hips in one cycle.
                return Pose{AxisAngle(kZ, 5 * std::sin(phase)), 2 * std::abs(std::sin(phase)), 1};
            case 1:
                return Pose{AxisAngle(kX, 3 * std::sin(2 * phase)), 0, 1};
            case 2:
                return Pose{AxisAngle(kZ, -3 * std::sin(phase)), 0, 1};
            case 4:
                return Pose{AxisAngle(kZ, 4 * std::sin(phase)), 0, 1};
            default:
                // The identity quaternion, w last: the neck keeps its rest pose.
                return Pose{{0, 0, 0, 1}, 0, 1};
        }
    });
    AddBlendShapeFrames(
        walk, mesh, [](float phase) { return 0.5f + 0.5f * std::sin(phase); },
        [](float) { return 0.3f; });
    // The root travels along Y at an even pace: 0, about 62.1 and 120. The last key sits on frame
    // kFrames - 1, so these literals depend on kFrames.
    for (uint32_t frame : {0u, 15u, 29u}) {
        HostTransformKey key{frame, IdentityTransform()};
        key.transform.translation[1] = 120.0f * frame / 29;
        walk.rootKeys.push_back(key);
    }

    MotionModel& idle = b.AddMotion(skeleton, "Idle");
    AddJointFrames(idle, joints, [&](int joint, float phase) {
        switch (joint) {
            case 1:
                return Pose{AxisAngle(kX, 1.5f * std::sin(phase)), 0, 1};
            case 2:
                return Pose{{0, 0, 0, 1}, 0, 1 + 0.01f * std::sin(phase)};
            case 4:
                // Half the phase gives a single swing to one side, peaking at frame 15, and back.
                return Pose{AxisAngle(kZ, 2 * std::sin(phase / 2)), 0, 1};
            default:
                return Pose{{0, 0, 0, 1}, 0, 1};
        }
    });
    AddBlendShapeFrames(
        idle, mesh, [](float) { return 0.0f; },
        [](float phase) { return 0.5f + 0.5f * std::sin(phase); });
}

}  // namespace

void AddCharacter(SceneBuilder& b, NodeId parent) {
    NodeId hero = b.AddNode(parent, "Hero", HostObjectKind::SkeletonRoot);
    b.Node(hero).pivot = {0, 0, 90};

    // The skeleton hangs on the skeleton root itself, so it is written before the meshes
    // below (they find its joints only then) and the layered form makes it the
    // component's skeleton.
    SkeletonId skeleton = b.AddSkeleton(hero, "HeroSkeleton");
    std::vector<NodeId> joints = AddJoints(b, skeleton);

    NodeId body = b.AddNode(hero, "Body");
    MeshId mesh = b.AddMesh(body, "BodyMesh");
    AddGeometry(b.Mesh(mesh));
    AddSkinning(b.Mesh(mesh), joints);
    AddBlendShapes(b, mesh);
    b.Mesh(mesh).skeleton = skeleton;

    // This runs last because the frames name the joints, the mesh and its two blend shapes.
    AddMotions(b, skeleton, mesh, joints);
}

}  // namespace hostscene::sample
