#include "usd/sdf/crate_entry_order.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "usd/sdf/field_keys.h"

namespace usdcore {
namespace {

bool IsProperty(SdfSpecType type) {
    return type == SdfSpecType::Attribute || type == SdfSpecType::Relationship;
}

const TfTokenVector& TokenListField(const SdfSpec& spec, const TfToken& key) {
    static const TfTokenVector none;
    const VtValue* value = spec.GetField(key);
    return value && value->IsHolding<TfTokenVector>() ? value->UncheckedGet<TfTokenVector>() : none;
}

// Walks the layer's SdfSpec tree, keeping each listed name whose SdfSpec exists with the expected
// kind.
class SpecWalk {
  public:
    explicit SpecWalk(const SdfLayer& layer) : layer_(layer) {}

    void Run(std::vector<CrateSpecEntry>* specs) {
        Push(SdfPath::AbsoluteRootPath(), layer_.GetSpec(SdfPath::AbsoluteRootPath()));
        while (!stack_.empty()) {
            CrateSpecEntry entry = std::move(stack_.back());
            stack_.pop_back();
            const size_t firstChild = stack_.size();
            Expand(entry);
            // Depth first in list order: the first child must come off the stack first.
            std::reverse(stack_.begin() + static_cast<std::ptrdiff_t>(firstChild), stack_.end());
            specs->push_back(std::move(entry));
        }
        SortPropertiesByText();
        const TfToken& samples = SdfFieldKeys().timeSamples;
        std::stable_partition(properties_.begin(), properties_.end(),
                              [&](const Property& p) { return !p.entry.spec->HasField(samples); });
        for (Property& p : properties_) specs->push_back(std::move(p.entry));
    }

  private:
    struct Property {
        CrateSpecEntry entry;
        TfToken name;
        SdfPath owner;
        // Places of the name and the owner among all of them in text order.
        uint32_t nameRank = 0;
        uint32_t ownerRank = 0;
    };

    // The properties by name, then by path, in text order. A property's path is its owner's
    // and ".name", and every character that may follow an owner's text in a longer path sorts
    // after '.', so properties of one name order as their owners do: names and owners are
    // each ranked once, and the properties sorted by the two ranks.
    void SortPropertiesByText() {
        RankByText(&Property::name, &Property::nameRank,
                   [](const TfToken& t) -> const std::string& { return t.GetString(); });
        RankByText(&Property::owner, &Property::ownerRank,
                   [](const SdfPath& p) -> const std::string& { return p.GetString(); });
        std::sort(properties_.begin(), properties_.end(), [](const Property& a, const Property& b) {
            if (a.nameRank != b.nameRank) return a.nameRank < b.nameRank;
            return a.ownerRank < b.ownerRank;
        });
    }

    template <class Key, class Text>
    void RankByText(Key Property::*key, uint32_t Property::*rank, Text text) {
        std::unordered_map<Key, uint32_t> index;
        std::vector<Key> distinct;
        for (const Property& p : properties_)
            if (index.emplace(p.*key, static_cast<uint32_t>(distinct.size())).second)
                distinct.push_back(p.*key);
        std::vector<uint32_t> order(distinct.size());
        for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](uint32_t a, uint32_t b) { return text(distinct[a]) < text(distinct[b]); });
        std::vector<uint32_t> rankOf(distinct.size());
        for (uint32_t place = 0; place < order.size(); ++place) rankOf[order[place]] = place;
        for (Property& p : properties_) p.*rank = rankOf[index.at(p.*key)];
    }

    void Push(const SdfPath& path, const SdfSpec* spec) {
        CrateSpecEntry entry;
        entry.path = path;
        entry.spec = spec;
        stack_.push_back(std::move(entry));
    }

    // The SdfSpec at `path` when it has `type` and was not reached before.
    const SdfSpec* Reach(const SdfPath& path, SdfSpecType type) {
        if (path.IsEmpty()) return nullptr;
        const SdfSpec* spec = layer_.GetSpec(path);
        if (!spec || spec->GetType() != type || !seen_.insert(path).second) return nullptr;
        return spec;
    }

    void Expand(CrateSpecEntry& entry) {
        const SdfSpec& spec = *entry.spec;
        for (const TfToken& name : spec.GetProperties()) {
            const SdfPath path = entry.path.AppendProperty(name);
            const SdfSpec* property = path.IsEmpty() ? nullptr : layer_.GetSpec(path);
            if (!property || !IsProperty(property->GetType()) || !seen_.insert(path).second)
                continue;
            entry.properties.push_back(name);
            properties_.push_back({{path, property, {}, {}, {}, {}}, name, entry.path});
        }
        for (const TfToken& name : spec.GetPrimChildren()) {
            const SdfPath path = entry.path.AppendChild(name);
            if (const SdfSpec* child = Reach(path, SdfSpecType::Prim)) {
                entry.primChildren.push_back(name);
                Push(path, child);
            }
        }
        if (spec.GetType() != SdfSpecType::Prim && spec.GetType() != SdfSpecType::Variant) return;
        for (const TfToken& set : TokenListField(spec, SdfFieldKeys().variantSetChildren)) {
            const SdfPath setPath = entry.path.AppendVariantSelection(set.GetString(), "");
            const SdfSpec* setSpec = Reach(setPath, SdfSpecType::VariantSet);
            if (!setSpec) continue;
            entry.variantSetChildren.push_back(set);
            Push(setPath, setSpec);
            const size_t setAt = stack_.size() - 1;
            for (const TfToken& variant :
                 TokenListField(*setSpec, SdfFieldKeys().variantChildren)) {
                if (variant.IsEmpty()) continue;  // the empty name is the set's own path
                const SdfPath path =
                    entry.path.AppendVariantSelection(set.GetString(), variant.GetString());
                if (const SdfSpec* variantSpec = Reach(path, SdfSpecType::Variant)) {
                    stack_[setAt].variantChildren.push_back(variant);
                    Push(path, variantSpec);
                }
            }
        }
    }

    const SdfLayer& layer_;
    std::vector<CrateSpecEntry> stack_;
    std::vector<Property> properties_;
    std::unordered_set<SdfPath> seen_;
};

}  // namespace

bool CrateOrderSpecs(const SdfLayer& layer, std::vector<CrateSpecEntry>* specs,
                     std::string* error) {
    specs->clear();
    const SdfSpec* root = layer.GetSpec(SdfPath::AbsoluteRootPath());
    if (!root || root->GetType() != SdfSpecType::PseudoRoot) {
        if (error) *error = "the layer has no pseudo-root";
        return false;
    }
    SpecWalk(layer).Run(specs);
    return true;
}

}  // namespace usdcore
