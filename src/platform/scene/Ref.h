#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace platform {

/// Base of all that a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another thing, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    std::weak_ptr<const void> life() const { return life_; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void throwDeadRef();

/// A weak handle: it reads as none once its target is gone. Test it like a pointer; following an empty one throws,
/// which the frame reports as a fault. T may be only declared where the handle is declared or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throwDeadRef();
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace platform
