#pragma once

#include <algorithm>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/usd/list_position.h"

namespace usdcore {

// Puts `item` into the prepended or appended list that `position` names, or into the
// explicit list when the list op is explicit. An item already at the requested end stays;
// one elsewhere in that list moves there, so the list never holds it twice.
template <class T>
void UsdInsertListItem(SdfListOp<T>* listOp, const T& item, UsdListPosition position) {
    const bool atFront = position == UsdListPositionFrontOfPrependList ||
                         position == UsdListPositionFrontOfAppendList;
    const bool prepend = position == UsdListPositionFrontOfPrependList ||
                         position == UsdListPositionBackOfPrependList;
    std::vector<T> items = listOp->IsExplicit() ? listOp->GetExplicitItems()
                           : prepend            ? listOp->GetPrependedItems()
                                                : listOp->GetAppendedItems();
    auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) {
        const auto atEnd = atFront ? items.begin() : items.end() - 1;
        if (found == atEnd) return;
        items.erase(found);
    }
    items.insert(atFront ? items.begin() : items.end(), item);
    if (listOp->IsExplicit())
        listOp->SetExplicitItems(std::move(items));
    else if (prepend)
        listOp->SetPrependedItems(std::move(items));
    else
        listOp->SetAppendedItems(std::move(items));
}

// The list a list op gives over an empty weaker list (the core composes nothing), so
// deletions have nothing to remove: additions, then prepends, then appends.
template <class T>
std::vector<T> UsdComposeListOp(const SdfListOp<T>& listOp) {
    if (listOp.IsExplicit()) return listOp.GetExplicitItems();
    std::vector<T> result;
    const auto contains = [&result](const T& v) {
        return std::find(result.begin(), result.end(), v) != result.end();
    };
    for (const T& v : listOp.GetAddedItems())
        if (!contains(v)) result.push_back(v);
    std::vector<T> prepended;
    for (const T& v : listOp.GetPrependedItems())
        if (std::find(prepended.begin(), prepended.end(), v) == prepended.end())
            prepended.push_back(v);
    std::erase_if(result, [&prepended](const T& v) {
        return std::find(prepended.begin(), prepended.end(), v) != prepended.end();
    });
    result.insert(result.begin(), prepended.begin(), prepended.end());
    for (const T& v : listOp.GetAppendedItems()) {
        std::erase(result, v);
        result.push_back(v);
    }
    return result;
}

}  // namespace usdcore
