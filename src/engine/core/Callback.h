#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"

namespace Engine {

/// A function wrapped by `Unowned`: the visible mark of a callback that
/// belongs to nobody and so always runs.
template <typename F> struct UnownedFunction {
    F function;
};

/// Marks `function` as a callback with no owner. Use it only where nothing
/// the function touches can die before the call (process-wide services,
/// values captured by copy), and say why at the call site.
template <typename F> UnownedFunction<std::decay_t<F>> Unowned(F&& function)
{
    return {std::forward<F>(function)};
}

/// A function bound to an owner, waiting to become a `Callback` of the
/// signature the service asks for (see `Bind`).
template <typename F> struct BoundFunction {
    std::weak_ptr<int> life;
    F function;
};

/// `function` bound to `owner`, the spelling for a body of several lines:
/// `Bind(this, [this] { ... })` reads and formats as a call, where the
/// braced `{this, [this] { ... }}` of a one-liner would not.
template <LifeOwner Owner, typename F> BoundFunction<std::decay_t<F>> Bind(const Owner& owner, F&& function)
{
    return {owner.lifeToken(), std::forward<F>(function)};
}
template <LifeOwner Owner, typename F> BoundFunction<std::decay_t<F>> Bind(const Owner* owner, F&& function)
{
    assert(owner != nullptr && "a callback's owner must exist");
    return {owner->lifeToken(), std::forward<F>(function)};
}

template <typename Signature> class Callback;

/// A callback that a service keeps and calls later, bound to its owner: a
/// call made after the owner was destroyed is dropped. Services store this
/// type for every callback they run after the call that handed it over
/// (loads, dialog answers, ad results, deferred calls, tweens, requests),
/// so a scene that ends with work pending is never called back.
///
///     dialogs.ShowOkDialog(title, text, {this, [this] { _Close(); }});
///     resources.ResourcesLoaded({*this, &Road::_OnLoaded});
///     ads.ShowReward(Engine::Bind(this, [this](bool rewarded) {
///         ...
///     }));
///     DeferredCalls::CallWaitForSeconds(1, Engine::Unowned([] { ... }));
///
/// There is deliberately no constructor from a bare function: an owner, or
/// the named `Unowned` opt-out, is part of every callback. An empty
/// callback (default or `nullptr`) does nothing when called.
template <typename R, typename... Args> class Callback<R(Args...)> final {
public:
    Callback() = default;
    Callback(std::nullptr_t) // NOLINT(google-explicit-constructor): "no callback" reads as null
    {
    }

    /// `function` runs while `owner` lives.
    template <LifeOwner Owner, typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Callback(const Owner& owner, F&& function)
        : call(std::forward<F>(function))
        , life(owner.lifeToken())
    {
    }
    template <LifeOwner Owner, typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Callback(const Owner* owner, F&& function)
        : Callback(_Checked(owner), std::forward<F>(function))
    {
    }

    /// `method` of `owner`, given the callback's arguments, or none when it
    /// takes none (a click that does not care which button was clicked).
    template <LifeOwner T, typename Class, typename MR, typename... MArgs>
    requires std::is_base_of_v<Class, T> Callback(T& owner, MR (Class::*method)(MArgs...))
        : call(_Method(&owner, method))
        , life(owner.lifeToken())
    {
    }
    template <LifeOwner T, typename Class, typename MR, typename... MArgs>
    requires std::is_base_of_v<Class, T> Callback(T* owner, MR (Class::*method)(MArgs...))
        : Callback(*_Checked(owner), method)
    {
    }

    /// A function bound with `Bind`.
    template <typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Callback(
        BoundFunction<F> bound) // NOLINT(google-explicit-constructor): the owner is already part of it
        : call(std::move(bound.function))
        , life(std::move(bound.life))
    {
    }

    /// A callback of nobody's (see `Unowned`).
    template <typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Callback(
        UnownedFunction<F> function) // NOLINT(google-explicit-constructor): the wrapper is the opt-in
        : call(std::move(function.function))
        , unowned(true)
    {
    }

    /// Whether a call would run: there is a function and its owner lives.
    explicit operator bool() const { return call && (unowned || !life.expired()); }
    /// Whether a function was given at all (whatever became of its owner).
    bool empty() const { return !call; }
    /// Whether the owner is gone, so calls are dropped.
    bool Expired() const { return call && !unowned && life.expired(); }

    /// Runs the function, or does nothing (returning a default value) when
    /// it is empty or its owner is gone.
    R operator()(Args... args) const
    {
        if (!*this) {
            if constexpr (!std::is_void_v<R>) {
                return R{};
            } else {
                return;
            }
        }
        return call(std::forward<Args>(args)...);
    }

private:
    template <typename T> static const T& _Checked(const T* owner)
    {
        assert(owner != nullptr && "a callback's owner must exist");
        return *owner;
    }
    template <typename T> static T* _Checked(T* owner)
    {
        assert(owner != nullptr && "a callback's owner must exist");
        return owner;
    }

    template <typename T, typename Class, typename MR, typename... MArgs>
    static std::function<R(Args...)> _Method(T* owner, MR (Class::*method)(MArgs...))
    {
        static_assert(sizeof...(MArgs) == 0 || std::is_invocable_v<MR (Class::*)(MArgs...), T*, Args...>,
            "the method must take the callback's arguments or none");
        return [owner, method](Args... args) -> R {
            if constexpr (sizeof...(MArgs) == 0) {
                ((void)args, ...);
                if constexpr (std::is_void_v<R>) {
                    (owner->*method)();
                } else {
                    return (owner->*method)();
                }
            } else {
                if constexpr (std::is_void_v<R>) {
                    (owner->*method)(std::forward<Args>(args)...);
                } else {
                    return (owner->*method)(std::forward<Args>(args)...);
                }
            }
        };
    }

    std::function<R(Args...)> call;
    std::weak_ptr<int> life;
    bool unowned = false;
};

} // namespace Engine
