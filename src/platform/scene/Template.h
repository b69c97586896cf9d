#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace platform {

/// While one exists, no component is created or enabled, so that a builder can fill fields and switch objects off
/// first. When the outermost ends, all that waited are created, and then all are enabled.
/// Scenes and templates are built inside one.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;
};

/// Makes objects of one kind: a function that is given a new object, builds it up and returns its main component
/// (or, for Template<Object>, the object).
template <class T>
class Template {
public:
    Template() = default;
    template <class Build, std::enable_if_t<std::is_invocable_r_v<T&, Build&, Object&>, int> = 0>
    Template(Build build) : build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }

    /// A new object under the parent, or at the top of the scene.
    T& instantiate(Object* parent = nullptr) const {
        const Assembly assembly;
        return build_((parent ? *parent : Object::root()).addChild({}));
    }

private:
    std::function<T&(Object&)> build_;
};

}  // namespace platform
