/*
 * Keeps users and open transfer passwords in two maps, the second leading from a password to its
 * user id. Public operations lock the one mutex, which also covers the id counter and the random
 * generator. Setters and password creation add an unknown user, while queries leave the maps
 * unchanged.
 */
#include "devserver/DevServerState.h"

#include <cstdio>

namespace Tools {

DevServerState::DevServerState(std::int64_t compensationAmount)
    : compensation(compensationAmount)
{
}

std::string DevServerState::CreateUser()
{
    std::lock_guard lock(mutex);
    char id[40];
    // The counter makes the id unique and the random part only varies it: the first user is
    // "dev-000001-" plus four hex digits.
    std::snprintf(id, sizeof id, "dev-%06llu-%04x", static_cast<unsigned long long>(nextUser++),
        static_cast<unsigned>(random() & 0xFFFF));
    users.try_emplace(id);
    return id;
}

std::string DevServerState::GeneratePassword(const std::string& userId)
{
    std::lock_guard lock(mutex);
    _User(userId);
    std::string password;
    do {
        char text[16];
        // Padded to eight digits, so 42 becomes "00000042"; a draw that matches an open password
        // is repeated, as storing it would hand that password to another user.
        std::snprintf(text, sizeof text, "%08u", static_cast<unsigned>(random() % 100000000u));
        password = text;
    } while (passwords.contains(password));
    passwords[password] = userId;
    return password;
}

std::optional<std::string> DevServerState::UserForPassword(const std::string& password) const
{
    std::lock_guard lock(mutex);
    auto found = passwords.find(password);
    if (found == passwords.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool DevServerState::DeletePassword(const std::string& password)
{
    std::lock_guard lock(mutex);
    return passwords.erase(password) > 0;
}

void DevServerState::SetGems(const std::string& userId, std::int64_t gems)
{
    std::lock_guard lock(mutex);
    _User(userId).gems = gems;
}

std::int64_t DevServerState::Gems(const std::string& userId) const
{
    std::lock_guard lock(mutex);
    auto found = users.find(userId);
    return found == users.end() ? 0 : found->second.gems;
}

std::int64_t DevServerState::Compensation(const std::string& userId) const
{
    std::lock_guard lock(mutex);
    auto found = users.find(userId);
    const bool cleared = found != users.end() && found->second.compensationCleared;
    // An unknown user still has the full amount waiting.
    return cleared ? 0 : compensation;
}

void DevServerState::ClearCompensation(const std::string& userId)
{
    std::lock_guard lock(mutex);
    _User(userId).compensationCleared = true;
}

bool DevServerState::HasUser(const std::string& userId) const
{
    std::lock_guard lock(mutex);
    return users.contains(userId);
}

// Creates the user when absent. Callers must already hold the mutex, which is not recursive, so
// locking here again would deadlock.
DevServerState::User& DevServerState::_User(const std::string& userId)
{
    return users[userId];
}

} // namespace Tools
