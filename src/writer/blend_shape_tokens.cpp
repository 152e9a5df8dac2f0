/*
 * Gives each blend-shape record of a skeleton one unique token and returns the remembered token on
 * later calls.
 */
#include "writer/blend_shape_tokens.h"

#include "host/mesh.h"
#include "writer/naming.h"

namespace exporter {

TfToken BlendShapeTokens::Get(const HostSkeleton* skeleton, const HostBlendShape* target) {
    SkeletonTokens& tokens = skeletons_[skeleton];
    const auto found = tokens.byTarget.find(target);
    if (found != tokens.byTarget.end()) {
        return found->second;
    }
    const std::string base = MakeValidName(target);
    std::string name = base;
    // Three records named Smile get Smile, Smile_0 and Smile_1; if another record already took
    // Smile_0, the loop passes over it.
    if (tokens.taken.count(name) != 0) {
        unsigned long long& next = tokens.nextSuffix[base];
        do {
            name = base + "_" + std::to_string(next++);
        } while (tokens.taken.count(name) != 0);
    }
    tokens.taken.insert(name);
    const TfToken token(name);
    tokens.byTarget.emplace(target, token);
    return token;
}

}  // namespace exporter
