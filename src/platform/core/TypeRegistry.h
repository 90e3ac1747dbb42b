#pragma once
// The reflection table of every class a scene file can name: how to create it, its fields and the
// operations its buttons may call. Each class registers itself once, next to its definition:
//
//   RAGROOM_TYPE(PlayerKick) {
//       t.field("maxHealth", &PlayerKick::maxHealth);
//       t.op("closeParticle", &PlayerKick::closeParticle);
//   }
//
// That table is the only place the scene loader learns about a class. A number field can carry the
// range its values must keep: `t.field("fontSize", &UiText::fontSize, {1, 512})`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

struct OpArg {
    enum class Kind { None, Int, Float, String };
    Kind kind = Kind::None;
    int32_t i = 0;
    float f = 0;
    std::string s;
};

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&, const std::string&)> read;
    // The field holds an object of its own that scripts may change (a material): copies of one
    // template must each make theirs, so a template that sets it is never reset from a pattern.
    bool ownsSharedObject = false;
};

struct OpInfo {
    std::string name;
    OpArg::Kind argKind;
    std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Copies every value of one component of this class onto another, keeping the target's object
    // and life; null for a class that cannot be copied (it owns a sequence or a unique resource).
    void (*assign)(Component& to, const Component& from) = nullptr;
    size_t size = 0;  // of the class, so a field can be told from memory the component points to
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    const FieldInfo* field(const std::string& fieldName) const;
    const OpInfo* op(const std::string& opName) const;
};

class TypeRegistry {
public:
    static TypeRegistry& get();
    void add(TypeInfo info);
    const TypeInfo* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::vector<TypeInfo> types_;
};

template <typename M>
struct OwnsSharedObject : std::false_type {};
template <typename M>
struct OwnsSharedObject<std::shared_ptr<M>> : std::bool_constant<!std::is_const_v<M>> {};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // `C` may be a base of T, so a family shares the description of its common fields.
    template <typename M, typename C>
    TypeBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back({name, [member](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
                                    return FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx, path);
                                }, OwnsSharedObject<M>::value});
        return *this;
    }
    // A number field (or a pair of numbers) that must stay inside `range`.
    template <typename M, typename C>
    TypeBuilder& field(const char* name, M C::*member, FieldRange range) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back({name, [member, range](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
                                    M& value = static_cast<T&>(c).*member;
                                    return FieldCodec<M>::read(j, value, ctx, path) &&
                                           RangeCheck<M>::check(value, range, ctx, path);
                                }, OwnsSharedObject<M>::value});
        return *this;
    }
    // A field that is set through the class's own setter rather than written directly.
    template <typename V, typename Setter>
    TypeBuilder& property(const char* name, Setter setter) {
        info_.fields.push_back({name, [setter](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
                                    V value{};
                                    if (!FieldCodec<V>::read(j, value, ctx, path)) return false;
                                    setter(static_cast<T&>(c), value);
                                    return true;
                                }, OwnsSharedObject<V>::value});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)()) {
        info_.ops.push_back({name, OpArg::Kind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(int)) {
        info_.ops.push_back({name, OpArg::Kind::Int, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.i); }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(float)) {
        info_.ops.push_back({name, OpArg::Kind::Float, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.f); }});
        return *this;
    }
    TypeBuilder& op(const char* name, void (T::*fn)(const std::string&)) {
        info_.ops.push_back({name, OpArg::Kind::String, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.s); }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <typename T>
bool registerType(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.create = [] {
        auto made = std::make_unique<T>();
        if constexpr (std::is_base_of_v<Script, T>) {
            made->listenForStays(Script::stayHooksOf<T>());
            made->listenForFrames(Script::frameHooksOf<T>());
        }
        return made;
    };
    if constexpr (std::is_copy_assignable_v<T>)
        info.assign = [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); };
    info.size = sizeof(T);
    TypeBuilder<T> builder(info);
    describe(builder);
    TypeRegistry::get().add(std::move(info));
    return true;
}

}  // namespace plat

#define RAGROOM_TYPE(Type)                                                                   \
    static void ragroomDescribe_##Type(plat::TypeBuilder<Type>& t);                          \
    [[maybe_unused]] static const bool ragroomRegistered_##Type =                            \
        plat::registerType<Type>(#Type, &ragroomDescribe_##Type);                             \
    static void ragroomDescribe_##Type([[maybe_unused]] plat::TypeBuilder<Type>& t)
