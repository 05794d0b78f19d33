#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace Tools {

/// The little the development server remembers between requests: users,
/// their gem balances and pending compensations, and open transfer
/// passwords. Request handlers run on several threads, so every operation
/// takes the lock.
class DevServerState final {
public:
    /// `compensation`: the amount every user has waiting until the server
    /// is told to clear it (0 = none).
    explicit DevServerState(std::int64_t compensation = 0);

    DevServerState(const DevServerState&) = delete;
    DevServerState& operator=(const DevServerState&) = delete;
    DevServerState(DevServerState&&) = delete;
    DevServerState& operator=(DevServerState&&) = delete;
    ~DevServerState() = default;

    /// A new user id, unique for this server's life.
    std::string CreateUser();
    /// A new one-time transfer password for `userId` (known from now on).
    std::string GeneratePassword(const std::string& userId);
    /// The user an open password belongs to.
    std::optional<std::string> UserForPassword(const std::string& password) const;
    /// Closes a transfer; false when the password was not open.
    bool DeletePassword(const std::string& password);

    void SetGems(const std::string& userId, std::int64_t gems);
    std::int64_t Gems(const std::string& userId) const;
    std::int64_t Compensation(const std::string& userId) const;
    void ClearCompensation(const std::string& userId);

    bool HasUser(const std::string& userId) const;

private:
    struct User {
        std::int64_t gems = 0;
        bool compensationCleared = false;
    };

    User& _User(const std::string& userId);

    mutable std::mutex mutex;
    std::int64_t compensation = 0;
    std::uint64_t nextUser = 1;
    std::map<std::string, User> users;
    std::map<std::string, std::string> passwords;
    std::mt19937_64 random{std::random_device{}()};
};

} // namespace Tools
