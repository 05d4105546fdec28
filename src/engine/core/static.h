#pragma once

#include <memory>
#include <type_traits>

namespace zarv {

/// The list of static state in use, which the application's shutdown resets, newest first.
class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

    static void ResetAll();

protected:
    constexpr StaticBase() = default;
    ~StaticBase() = default;

    void MarkInUse();

private:
    virtual void Reset() = 0;

    StaticBase* older = nullptr;
};

/// Static state that dies with the application, so that a second start in one process is a fresh one.
/// The value is made on first use, as `T{}` or by the given function:
///
///     static inline Static<Ref<Wallet>> instance;
///     static inline Static<float> factor{[] { return 1.f; }};
template <class T>
class Static final : StaticBase {
public:
    constexpr Static() = default;
    constexpr explicit Static(T (*make)()) : create([](Static& self) { return new T(self.make()); }), make(make) {}

    T& operator*() {
        if (!value) {
            value = create(*this);
            MarkInUse();
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    static T* CreateDefault(Static&) { return new T(); }

    void Reset() override {
        delete value;
        value = nullptr;
    }

    T* value = nullptr;
    T* (*create)(Static&) = &CreateDefault;
    T (*make)() = nullptr;
};

}  // namespace zarv
