/*
 * Holds the declared members of a type and uses them to load and copy its values. `Members::Load`
 * matches each content entry to a field by name, and the field checks its limits before decoding
 * into the holder. `CopyValues` runs through the same fields to copy a holder. Names stay unique
 * because adding a member drops an earlier one of the same name.
 */
#include "engine/scene/field.h"

#include <fmt/core.h>

#include <algorithm>

namespace bw {

// These pair with the `extern template` lines in the header. A type listed there but not here
// would have no definition to link against.
template class MemberField<Component, bool>;
template class MemberField<Component, int>;
template class MemberField<Component, float>;
template class MemberField<Component, std::string>;
template class MemberField<Component, Vec2>;
template class MemberField<Component, Color>;
template class MemberField<Component, Event<>>;
template class MemberField<Component, Ref<Object>>;
template class MemberField<Component, List<Ref<Object>>>;
template class MemberField<Component, List<int>>;
template class MemberField<Component, List<std::string>>;

Field::~Field() = default;

Field& Field::Count(int count) {
    return MinCount(count).MaxCount(count);
}

Field& Field::MinCount(int count) {
    minCount_ = count;
    return *this;
}

Field& Field::MaxCount(int count) {
    maxCount_ = count;
    return *this;
}

Field& Field::Range(float low, float high) {
    high_ = high;
    return Min(low);
}

Field& Field::Min(float low) {
    low_ = low;
    return *this;
}

void Field::Load(void* holder, const Node& node, const Decoder& decoder) const {
    // Only a field with a count limit has to be a list at this point.
    if (minCount_ > 0 || maxCount_) {
        const int count = static_cast<int>(node.AsList().size());
        if (count < minCount_) node.Fail(fmt::format("'{}' needs at least {} entries", name, minCount_));
        if (maxCount_ && count > *maxCount_)
            node.Fail(fmt::format("'{}' takes at most {} entries", name, *maxCount_));
    }
    // `high_` is set by `Range` alone, which sets `low_` too, so this test covers both limits.
    // Both ends are allowed: with Range(0, 1), the list [0.2, 1] passes and [0.2, 1.5] is refused.
    if (low_) {
        // The limits hold for each number of a vector or a list.
        for (const Node& number : node.IsList() ? std::span(node.items) : std::span(&node, 1)) {
            if (number.AsFloat() < *low_) node.Fail(fmt::format("'{}' must be at least {}", name, *low_));
            if (high_ && number.AsFloat() > *high_)
                node.Fail(fmt::format("'{}' must be at most {}", name, *high_));
        }
    }
    // Comes after the checks, so a value outside the limits never reaches the member.
    Read(holder, node, decoder);
}

Members::Members() = default;
Members::Members(Members&&) noexcept = default;
Members::~Members() = default;

Field& Members::AddField(std::unique_ptr<Field> field, const char* name, bool required) {
    // The new field goes to the end of the list and starts afresh: the inherited one's limits and
    // `required` flag do not carry over.
    std::erase_if(fields, [&](const auto& inherited) { return inherited->name == name; });
    field->name = name;
    field->required = required;
    return *fields.emplace_back(std::move(field));
}

void Members::AddMethod(const char* name, void (Component::*method)()) {
    AddMethod({name, {}, [method](Component& target, std::span<const Argument>) { (target.*method)(); }});
}

void Members::AddMethod(MethodInfo method) {
    std::erase_if(methods, [&](const MethodInfo& inherited) { return inherited.name == method.name; });
    methods.push_back(std::move(method));
}

const Field* Members::FindField(std::string_view name) const {
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return field->name == name; });
    return found == fields.end() ? nullptr : found->get();
}

// The result points into the vector, so a later `AddMethod` may invalidate it. Event bindings keep
// such pointers, so the methods must all be declared before content is bound.
const MethodInfo* Members::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods, name, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

// Fields are filled in the order of the content, not of their declaration. If one fails, those
// before it have already been written.
void Members::Load(void* holder, const Node& node, const Decoder& decoder, const std::type_info& type) const {
    for (const Node& entry : node.AsMap()) {
        const Field* field = FindField(entry.key);
        if (!field) {
            std::string known;
            for (const auto& other : fields) known += (known.empty() ? "" : ", ") + other->name;
            entry.Fail(fmt::format("{} has no field '{}' (it has: {})", TypeName(type), entry.key, known));
        }
        // A null entry leaves the member at its present value, but does not satisfy a required
        // field below.
        if (!entry.IsNull()) field->Load(holder, entry, decoder);
    }
    for (const auto& field : fields) {
        if (!field->required) continue;
        const Node* given = node.Find(field->name);
        if (!given || given->IsNull()) node.Fail(fmt::format("{} needs '{}'", TypeName(type), field->name));
    }
}

// Both pointers must be of the holder type the fields were declared with, because each field casts
// them back unchecked. For a component that is `Component`, not the derived class.
void Members::CopyValues(const void* from, void* to, const CopyMap& copies) const {
    for (const auto& field : fields) field->CopyValue(from, to, copies);
}

}  // namespace bw
