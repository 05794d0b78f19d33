#pragma once

#include <concepts>
#include <memory>

namespace Engine {

/// A life token for something that is not a world object but still owns
/// callbacks (a plain service object, a test): callbacks bound to it are
/// dropped once it is destroyed.
///
/// Copying gives the copy a token of its own: a copy is another owner.
class Lifetime final {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) { }
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    std::weak_ptr<int> lifeToken() const { return token; }

private:
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

/// Anything whose life a weak handle can watch: world objects (components,
/// game objects, tweens) and holders of a `Lifetime`.
template <typename T>
concept LifeOwner = requires(const T& owner)
{
    {
        owner.lifeToken()
        } -> std::convertible_to<std::weak_ptr<int>>;
};

} // namespace Engine
