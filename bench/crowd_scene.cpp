/*
 * Builds the two scene shapes, wide and deep, through the scene builder. The crowd hangs all its
 * nodes directly below one root, while the chain makes each new node the parent of the next. Names
 * and positions follow from the loop index, so equal sizes give equal scenes.
 */
#include "crowd_scene.h"

#include <string>

namespace bench {
namespace {

void FillQuad(hostscene::MeshModel& mesh) {
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.faceVertexIndices = {0, 1, 2, 0, 2, 3};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    // Normals share the corner indices of the points, as do the UVs below.
    mesh.normalIndices = mesh.faceVertexIndices;
    mesh.uvSets = {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, mesh.faceVertexIndices}};
}

HostTransformKey Key(uint32_t frame, float x, float y) {
    HostTransformKey key{frame, hostscene::IdentityTransform()};
    key.transform.translation[0] = x;
    key.transform.translation[1] = y;
    return key;
}

}  // namespace

void AddCrowd(hostscene::SceneBuilder& builder, const CrowdSize& size) {
    const hostscene::NodeId root = builder.AddRoot(size.rootName);
    builder.Node(root).children.reserve(size.nodes);
    for (uint32_t i = 0; i < size.nodes; ++i) {
        const std::string name = "Person" + std::to_string(i);
        const hostscene::NodeId node = builder.AddNode(root, name.c_str());
        // Lays the nodes out in rows of 1,000: node 2345 stands at x = 345, y = 2.
        const float x = static_cast<float>(i % 1000);
        const float y = static_cast<float>(i / 1000);
        builder.Node(node).transform.translation[0] = x;
        builder.Node(node).transform.translation[1] = y;
        // A stride of 0 turns animation off, and the test must come first to keep the modulo from
        // dividing by zero.
        if (size.animatedStride > 0 && i % size.animatedStride == 0) {
            builder.Node(node).animation = {Key(0, x, y), Key(24, x + 1, y)};
        }
        FillQuad(builder.Mesh(builder.AddMesh(node, "Quad")));
    }
}

void AddChain(hostscene::SceneBuilder& builder, uint32_t depth, const char* rootName) {
    hostscene::NodeId node = builder.AddRoot(rootName);
    // Starts at 1 because the root is the first link: depth 4 gives the root and Link1 to Link3.
    for (uint32_t i = 1; i < depth; ++i) {
        node = builder.AddNode(node, ("Link" + std::to_string(i)).c_str());
        builder.Node(node).transform.translation[2] = 1;
    }
}

}  // namespace bench
