#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quillbarrow::Engine {

namespace internal {
template <class MemberPointer>
struct MemberClass;
template <class Member, class Class>
struct MemberClass<Member Class::*> {
    using Type = Class;
};
}  // namespace internal

template <class Signature>
class Delegate;

// A callable identified by two words, what it was made from: a target object and a method, or a
// free function. Two delegates bound afresh to the same object and method are equal, so a handler
// can be removed with a newly made delegate for the one that was added. It does not keep its target
// alive: whoever adds a method handler removes it before the target goes.
//
// A delegate made from a lambda owns a shared copy of it and equals only its own copies: two
// lambdas cannot be told apart by their code, only by the object they are.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Bind<&Foo::OnValue>(foo): calls foo.OnValue(args...). The target is kept as the class that
    // declares the method, so binding through a derived or a base reference gives one identity.
    template <auto Method, class T>
    [[nodiscard]] static Delegate Bind(T& target) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>,
                      "Bind<&Type::Method>(object) needs a member function");
        static_assert(std::is_invocable_r_v<R, decltype(Method), T&, Args...>,
                      "the method cannot be called on this object with these arguments");
        using Class = typename internal::MemberClass<decltype(Method)>::Type;
        auto* object = const_cast<Class*>(static_cast<const Class*>(&target));
        return Delegate(&CallMethod<Method, Class>, object);
    }

    // Bind<&FreeFunction>(): calls FreeFunction(args...).
    template <auto Function>
    [[nodiscard]] static Delegate Bind() {
        return Delegate(&CallFunction<Function>, nullptr);
    }

    // Wraps any other callable (usually a lambda).
    template <class F>
    [[nodiscard]] static Delegate FromCallable(F&& callable) {
        using Stored = std::decay_t<F>;
        auto owned = std::make_shared<Stored>(std::forward<F>(callable));
        Delegate delegate(&CallStored<Stored>, owned.get());
        delegate._owned = std::move(owned);
        return delegate;
    }

    // Calling an empty delegate throws std::bad_function_call, as an empty std::function does.
    R operator()(Args... args) const {
        if (!_thunk) {
            throw std::bad_function_call();
        }
        return _thunk(_target, std::forward<Args>(args)...);
    }

    [[nodiscard]] bool IsBound() const { return _thunk != nullptr; }
    explicit operator bool() const { return IsBound(); }
    [[nodiscard]] const void* Target() const { return _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._thunk == b._thunk && a._target == b._target;
    }

private:
    using Thunk = R (*)(void*, Args...);

    Delegate(Thunk thunk, void* target) : _thunk(thunk), _target(target) {}

    template <auto Method, class T>
    static R CallMethod(void* target, Args... args) {
        return std::invoke(Method, *static_cast<T*>(target), std::forward<Args>(args)...);
    }
    template <auto Function>
    static R CallFunction(void*, Args... args) {
        return std::invoke(Function, std::forward<Args>(args)...);
    }
    template <class Stored>
    static R CallStored(void* target, Args... args) {
        return std::invoke(*static_cast<Stored*>(target), std::forward<Args>(args)...);
    }

    Thunk _thunk = nullptr;
    void* _target = nullptr;
    // Only for delegates made from a callable object; not part of the identity.
    std::shared_ptr<void> _owned;
};

}  // namespace Quillbarrow::Engine
