#pragma once

#include "material/mdl_shader_prim.h"

namespace exporter {

// The eye modules that take no inputs from the host. Only the cornea is selected; the
// other two name files of their own, distinct from the character modules of the same kinds.
inline constexpr MdlModule kEyeCorneaModule{"Materials/OmniZandrelEyeCornea.mdl",
                                            "OmniZDEyeCornea"};
inline constexpr MdlModule kEyeOcclusionModule{"Materials/OmniZandrel_EyeOcclusion.mdl",
                                               "OmniZDEyeOcclusion"};
inline constexpr MdlModule kTearlineModule{"Materials/OmniZandrel_Tearline.mdl", "OmniZDTearline"};

}  // namespace exporter
