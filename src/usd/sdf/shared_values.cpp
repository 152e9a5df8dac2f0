/*
 * Hands out values built once per process. The fixed ones are function statics returned by
 * reference; the token ones are kept in a map under a mutex, which gains an entry the first time a
 * token is asked for and keeps it.
 */
#include "usd/sdf/shared_values.h"

#include <mutex>
#include <unordered_map>

namespace usdcore {

const VtValue& SdfSharedValue(bool value) {
    static const VtValue yes(true);
    static const VtValue no(false);
    return value ? yes : no;
}

const VtValue& SdfSharedValue(SdfSpecifier specifier) {
    static const VtValue def(SdfSpecifier::Def);
    static const VtValue over(SdfSpecifier::Over);
    static const VtValue klass(SdfSpecifier::Class);
    switch (specifier) {
        case SdfSpecifier::Def:
            return def;
        case SdfSpecifier::Over:
            return over;
        case SdfSpecifier::Class:
            // Falls to the last return, so a value outside the enumerators also gets a result.
            break;
    }
    return klass;
}

const VtValue& SdfSharedValue(SdfVariability variability) {
    static const VtValue varying(SdfVariability::Varying);
    static const VtValue uniform(SdfVariability::Uniform);
    return variability == SdfVariability::Uniform ? uniform : varying;
}

VtValue SdfSharedTokenValue(const TfToken& token) {
    struct Table {
        std::mutex mutex;
        std::unordered_map<TfToken, VtValue, TfToken::HashFunctor> values;
    };
    // Never destroyed, like the tokens themselves.
    static Table* table = new Table;
    std::lock_guard<std::mutex> lock(table->mutex);
    auto it = table->values.find(token);
    if (it == table->values.end()) it = table->values.emplace(token, VtValue(token)).first;
    // The copy is made before the lock is released.
    return it->second;
}

}  // namespace usdcore
