/*
 * Turns one attribute or relationship spec into statements of the text layer. The function at the
 * end picks a writer by spec type; that writer lives for one call, reads the fields it needs and
 * appends to the shared sink. A property can take several statements, one for the declaration and
 * others for samples, connections or list edits, and each repeats the type and name. The
 * declaration is left out when the later statements already say everything. The first failure
 * stops the writer with false, its reason stays in the sink, and the property's path is added
 * last.
 */
#include "usd/sdf/text_property_writer.h"

#include "usd/sdf/field_keys.h"
#include "usd/sdf/text_list_op_writer.h"
#include "usd/sdf/text_metadata_writer.h"
#include "usd/sdf/text_value_writer.h"
#include "usd/sdf/value_type_name.h"
#include "usd/tf/stringify.h"

namespace usdcore {
namespace {

// "float3" or "float3[]".
bool IsTypeNameText(const std::string& name) {
    // "float3[]" has 8 characters, so "float3" is what gets checked. A bare "[]" is not longer
    // than 2 and is checked whole, which fails, and "float3[][]" loses one pair only and fails on
    // the other.
    const bool array = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0;
    return SdfPath::IsValidIdentifier(array ? name.substr(0, name.size() - 2) : name);
}

// A missing field, or one that holds something other than a bool, counts as false.
bool FieldIsTrue(const SdfSpec& spec, const TfToken& key) {
    const VtValue* value = spec.GetField(key);
    return value && value->IsHolding<bool>() && value->UncheckedGet<bool>();
}

// An authored but empty value counts as no field at all, so callers need only test for null.
const VtValue* AuthoredField(const SdfSpec& spec, const TfToken& key) {
    const VtValue* value = spec.GetField(key);
    return value && !value->IsEmpty() ? value : nullptr;
}

class AttributeWriter {
  public:
    AttributeWriter(SdfTextSink& sink, const SdfPath& path, const SdfSpec& spec, int indent)
        : sink_(sink), spec_(spec), indent_(indent), name_(path.GetNameToken()) {}

    bool Write() {
        const SdfFieldKeysType& keys = SdfFieldKeys();
        const VtValue* typeName = spec_.GetField(keys.typeName);
        // The type name goes into the text unquoted, so anything but an identifier would break the
        // statement's syntax. The check comes before any output.
        if (!typeName || !typeName->IsHolding<TfToken>() ||
            !IsTypeNameText(typeName->UncheckedGet<TfToken>().GetString()))
            return Fail("has no valid type name");
        // Borrowed, not copied, and dereferenced by AppendDeclaration without a test, so it must
        // be set before the first statement is written.
        typeName_ = &typeName->UncheckedGet<TfToken>().GetString();
        declaredType_ = SdfValueTypeNames->Find(typeName->UncheckedGet<TfToken>()).GetTypeId();
        const VtValue* variability = spec_.GetField(keys.variability);
        uniform_ = variability && variability->IsHolding<SdfVariability>() &&
                   variability->UncheckedGet<SdfVariability>() == SdfVariability::Uniform;

        const VtValue* defaultValue = AuthoredField(spec_, keys.default_);
        const VtValue* samples = AuthoredField(spec_, keys.timeSamples);
        const VtValue* connections = AuthoredField(spec_, keys.connectionPaths);
        const bool custom = FieldIsTrue(spec_, keys.custom);
        const SdfTextMetadata metadata(spec_, SdfTextMetadataOwner::Attribute);

        // An attribute with nothing but samples or connections skips this statement, because
        // theirs repeat the type and name. One with none of these still gets a bare "float x", or
        // it would vanish from the text. A custom one needs the statement since the word "custom"
        // is written nowhere else.
        if (!metadata.IsEmpty() || defaultValue || custom || (!samples && !connections)) {
            sink_.Indent(indent_);
            if (custom) sink_.text += "custom ";
            AppendDeclaration();
            if (defaultValue) {
                sink_.text += " = ";
                if (!AppendValue(*defaultValue)) return false;
            }
            if (!metadata.AppendBlock(sink_, indent_)) return false;
            sink_.text += '\n';
        }
        if (samples && !AppendTimeSamples(*samples)) return false;
        if (connections && !AppendConnections(*connections)) return false;
        return true;
    }

  private:
    bool Fail(const std::string& why) { return sink_.Fail("the attribute " + why); }

    // "[uniform ]<type> <name>", the head of every statement but the custom declaration's.
    void AppendDeclaration() {
        if (uniform_) sink_.text += "uniform ";
        sink_.text += *typeName_;
        sink_.text += ' ';
        sink_.text += name_.GetString();
    }

    // Values must be of the declared type: readers parse the text as that type.
    bool AppendValue(const VtValue& value) {
        // A block fits every declared type. An Empty declared type turns the comparison off, so
        // the value is written as whatever it holds. Otherwise a float attribute holding a double
        // fails with "is declared float but holds a double value".
        if (declaredType_ != VtTypeId::Empty && !value.IsHolding<SdfValueBlock>() &&
            value.GetTypeId() != declaredType_) {
            std::string held;
            if (!SdfAppendTextTypeName(held, value.GetTypeId())) held = "unknown";
            return Fail("is declared " + *typeName_ + " but holds a " + held + " value");
        }
        return SdfAppendTextValue(sink_, value, indent_);
    }

    // Writes one "time: value," line per sample, in the order of the map, and checks each sample
    // against the declared type just as the default is checked.
    bool AppendTimeSamples(const VtValue& value) {
        if (!value.IsHolding<SdfTimeSampleMap>()) return Fail("has time samples of a wrong type");
        sink_.Indent(indent_);
        AppendDeclaration();
        sink_.text += ".timeSamples = {\n";
        for (const auto& [time, sample] : value.UncheckedGet<SdfTimeSampleMap>()) {
            sink_.Indent(indent_ + 1);
            TfAppendDouble(sink_.text, time);
            sink_.text += ": ";
            if (!AppendValue(sample)) return false;
            sink_.text += ",\n";
            // A finished sample line is never touched again, so a long animation can leave in
            // pieces here. False means the byte sink refused one, and going on would be wasted
            // work.
            if (!sink_.Spill()) return false;
        }
        sink_.Indent(indent_);
        sink_.text += "}\n";
        return true;
    }

    bool AppendConnections(const VtValue& value) {
        if (!value.IsHolding<SdfPathListOp>()) return Fail("has connections of a wrong type");
        // The lambda runs for each part of the list op and writes one full statement for it. The
        // keyword goes in front of "uniform" and the type; with an empty keyword the statement
        // starts at the declaration.
        return SdfForEachTextListOpPart(
            value.UncheckedGet<SdfPathListOp>(),
            [&](std::string_view keyword, const SdfPathVector& targets) {
                sink_.Indent(indent_);
                if (!keyword.empty()) {
                    sink_.text += keyword;
                    sink_.text += ' ';
                }
                AppendDeclaration();
                sink_.text += ".connect = ";
                SdfAppendTextTargets(sink_, targets, indent_);
                sink_.text += '\n';
                return true;
            });
    }

    SdfTextSink& sink_;
    const SdfSpec& spec_;
    const int indent_;
    const TfToken name_;
    const std::string* typeName_ = nullptr;
    VtTypeId declaredType_ = VtTypeId::Empty;
    bool uniform_ = false;
};

class RelationshipWriter {
  public:
    RelationshipWriter(SdfTextSink& sink, const SdfPath& path, const SdfSpec& spec, int indent)
        : sink_(sink), spec_(spec), indent_(indent), name_(path.GetNameToken()) {}

    bool Write() {
        const SdfFieldKeysType& keys = SdfFieldKeys();
        // A relationship has no text form for values, so the write fails instead of dropping them
        // silently.
        if (AuthoredField(spec_, keys.default_) || AuthoredField(spec_, keys.timeSamples))
            return sink_.Fail("a relationship's values cannot be written");
        // Relationships are uniform when made; one without the field reads as varying.
        const VtValue* variability = spec_.GetField(keys.variability);
        varying_ = !variability || !variability->IsHolding<SdfVariability>() ||
                   variability->UncheckedGet<SdfVariability>() == SdfVariability::Varying;
        const bool custom = FieldIsTrue(spec_, keys.custom);

        // Stands in when no targets are authored. Being static, it outlives the reference bound to
        // it below, and neither branch copies a list op.
        static const SdfPathListOp kNoTargets;
        const VtValue* targetsValue = AuthoredField(spec_, keys.targetPaths);
        if (targetsValue && !targetsValue->IsHolding<SdfPathListOp>())
            return sink_.Fail("the relationship has targets of a wrong type");
        const SdfPathListOp& targets =
            targetsValue ? targetsValue->UncheckedGet<SdfPathListOp>() : kNoTargets;
        // An explicit list belongs to the declaration as " = ...", even when it is empty. Edits
        // need statements of their own, each led by a keyword.
        const bool explicitTargets = targets.IsExplicit();
        const bool targetEdits = !explicitTargets && targets.HasKeys();
        const SdfTextMetadata metadata(spec_, SdfTextMetadataOwner::Relationship);

        // With edits alone the declaration is skipped, as the edit statements name the
        // relationship themselves. With neither targets nor edits it is written bare, so that the
        // relationship is not lost.
        if (!metadata.IsEmpty() || explicitTargets || (!targetEdits && !custom)) {
            sink_.Indent(indent_);
            if (custom) sink_.text += "custom ";
            AppendDeclaration();
            if (explicitTargets) {
                sink_.text += " = ";
                SdfAppendTextTargets(sink_, targets.GetExplicitItems(), indent_);
            }
            if (!metadata.AppendBlock(sink_, indent_)) return false;
            sink_.text += '\n';
        } else if (custom) {
            // Reached only with target edits and no metadata. The edit statements have no place
            // for "custom", so a bare declaration carries it ahead of them.
            sink_.Indent(indent_);
            sink_.text += "custom ";
            AppendDeclaration();
            sink_.text += '\n';
        }
        if (!targetEdits) return true;
        return SdfForEachTextListOpPart(targets,
                                        [&](std::string_view keyword, const SdfPathVector& items) {
                                            sink_.Indent(indent_);
                                            sink_.text += keyword;
                                            sink_.text += ' ';
                                            AppendDeclaration();
                                            sink_.text += " = ";
                                            SdfAppendTextTargets(sink_, items, indent_);
                                            sink_.text += '\n';
                                            return true;
                                        });
    }

  private:
    // The unsaid default differs by kind: an attribute spells out "uniform", a relationship spells
    // out "varying".
    void AppendDeclaration() {
        if (varying_) sink_.text += "varying ";
        sink_.text += "rel ";
        sink_.text += name_.GetString();
    }

    SdfTextSink& sink_;
    const SdfSpec& spec_;
    const int indent_;
    const TfToken name_;
    bool varying_ = false;
};

}  // namespace

bool SdfAppendTextProperty(SdfTextSink& sink, const SdfPath& path, const SdfSpec& spec,
                           int indent) {
    bool written = false;
    switch (spec.GetType()) {
        case SdfSpecType::Attribute:
            written = AttributeWriter(sink, path, spec, indent).Write();
            break;
        case SdfSpecType::Relationship:
            written = RelationshipWriter(sink, path, spec, indent).Write();
            break;
        default:
            sink.Fail("a spec listed as a property is not one");
            break;
    }
    // Runs before the enclosing prim adds its own path. The sink keeps the first location only, so
    // the message names the property and not the prim.
    if (!written) sink.Locate("at <" + path.GetString() + ">");
    return written;
}

}  // namespace usdcore
