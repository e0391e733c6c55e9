#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/decode.h"
#include "engine/scene/event.h"

namespace bw {

/// Tells, while a tree is being copied, what each of its objects and components has become.
class CopyMap {
public:
    /// The copy; or the entity itself when it lies outside the tree.
    virtual Entity* Translate(Entity* original) const = 0;

protected:
    ~CopyMap() = default;
};

/// One declared member of a component or a record: the single description behind loading, checking, copying
/// and animating it. `holder` is the Component or the record that has the member.
class Field {
public:
    virtual ~Field();

    /// The list must have exactly, or at least, that many entries.
    Field& Count(int count);
    Field& MinCount(int count);
    Field& MaxCount(int count);
    /// The number must lie in [low, high].
    Field& Range(float low, float high);
    Field& Min(float low);

    /// Checks the limits above and reads the value.
    void Load(void* holder, const Node& node, const Decoder& decoder) const;
    virtual void CopyValue(const void* from, void* to, const CopyMap& copies) const = 0;

    /// The member itself, or null when it is not a V.
    template <class V>
    V* In(Component& component) const {
        return ValueType() == typeid(V) ? static_cast<V*>(Address(&component)) : nullptr;
    }

    std::string name;
    bool required = false;

private:
    virtual const std::type_info& ValueType() const = 0;
    virtual void* Address(void* holder) const = 0;
    virtual void Read(void* holder, const Node& node, const Decoder& decoder) const = 0;

    int minCount_ = 0;
    std::optional<int> maxCount_;
    std::optional<float> low_, high_;
};

/// Everything that a class's `Describe` has declared.
struct Members {
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<MethodInfo> methods;

    Members();
    Members(Members&&) noexcept;
    ~Members();

    /// Replaces an inherited field of the same name.
    Field& AddField(std::unique_ptr<Field> field, const char* name, bool required);
    void AddMethod(const char* name, void (Component::*method)());
    void AddMethod(MethodInfo method);

    const Field* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Reads a map of fields. Unknown and missing ones are refused; a null value counts as not given.
    void Load(void* holder, const Node& node, const Decoder& decoder, const std::type_info& type) const;
    void CopyValues(const void* from, void* to, const CopyMap& copies) const;
};

template <class T>
class Schema;

/// A plain struct with a `Describe` of its own, usable as a field.
template <class T>
concept Record = !std::is_base_of_v<Entity, T> && requires(Schema<T> & schema) {
    T::Describe(schema);
};

template <Record T>
const Members& MembersOf() {
    static const Members members = [] {
        Members described;
        Schema<T> schema(described);
        T::Describe(schema);
        return described;
    }();
    return members;
}

template <Record T>
void Decode(const Node& node, const Decoder& decoder, T& value) {
    MembersOf<T>().Load(&value, node, decoder, typeid(T));
}

template <class V>
void CopyValue(const V& from, V& to, const CopyMap& copies) {
    if constexpr (std::is_base_of_v<EventBase, V>) {
        to.CopyBindings(from, copies);
    } else if constexpr (Record<V>) {
        MembersOf<V>().CopyValues(&from, &to, copies);
    } else {
        to = from;
    }
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    to = dynamic_cast<T*>(copies.Translate(dynamic_cast<Entity*>(from.Get())));
}

template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), copies);
}

template <class T>
void CopyValue(const List<T>& from, List<T>& to, const CopyMap& copies) {
    if constexpr (std::is_arithmetic_v<T>) {
        to = from;
    } else {
        to.resize(from.size());
        for (int i = 0; i < from.Count(); ++i) CopyValue(from[i], to[i], copies);
    }
}

template <class Holder, class V>
class MemberField final : public Field {
public:
    explicit MemberField(V Holder::*member) : member_(member) {}

    void CopyValue(const void* from, void* to, const CopyMap& copies) const override;

private:
    const std::type_info& ValueType() const override { return typeid(V); }
    void* Address(void* holder) const override { return &(static_cast<Holder*>(holder)->*member_); }
    void Read(void* holder, const Node& node, const Decoder& decoder) const override;

    V Holder::*member_;
};

template <class Holder, class V>
void MemberField<Holder, V>::CopyValue(const void* from, void* to, const CopyMap& copies) const {
    bw::CopyValue(static_cast<const Holder*>(from)->*member_, static_cast<Holder*>(to)->*member_, copies);
}

template <class Holder, class V>
void MemberField<Holder, V>::Read(void* holder, const Node& node, const Decoder& decoder) const {
    Decode(node, decoder, static_cast<Holder*>(holder)->*member_);
}

// The common field types are compiled once instead of in every component's file.
extern template class MemberField<Component, bool>;
extern template class MemberField<Component, int>;
extern template class MemberField<Component, float>;
extern template class MemberField<Component, std::string>;
extern template class MemberField<Component, Vec2>;
extern template class MemberField<Component, Color>;
extern template class MemberField<Component, Event<>>;
extern template class MemberField<Component, Ref<Object>>;
extern template class MemberField<Component, List<Ref<Object>>>;
extern template class MemberField<Component, List<int>>;
extern template class MemberField<Component, List<std::string>>;

}  // namespace bw
