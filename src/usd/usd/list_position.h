#pragma once

namespace usdcore {

// Where an item goes in a list-edited field (references, targets, connections).
enum UsdListPosition {
    UsdListPositionFrontOfPrependList,
    UsdListPositionBackOfPrependList,
    UsdListPositionFrontOfAppendList,
    UsdListPositionBackOfAppendList,
};

}  // namespace usdcore
