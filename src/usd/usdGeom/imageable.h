#pragma once

#include "usd/usd/schema_base.h"

namespace usdcore {

// Anything that can be drawn: visibility ("inherited" / "invisible") and purpose.
class UsdGeomImageable : public UsdTyped {
    USDCORE_TYPED_SCHEMA(UsdGeomImageable, UsdTyped, "Imageable")
    USDCORE_SCHEMA_ATTRIBUTE(Visibility, "visibility")
    USDCORE_SCHEMA_ATTRIBUTE(Purpose, "purpose")
    USDCORE_SCHEMA_RELATIONSHIP(ProxyPrim, "proxyPrim")
};

}  // namespace usdcore
