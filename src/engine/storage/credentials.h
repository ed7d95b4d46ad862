#pragma once

#include <memory>
#include <string>

namespace tolvan {

/// Secrets, kept in the desktop's keyring and never in a file of ours. With no keyring running they
/// last until the app ends. The keyring is spoken to in the background, so nothing here blocks.
class Credentials {
public:
    /// `profile` tells apart the secrets of different data folders. Empty leaves the keyring alone.
    explicit Credentials(const std::string& profile);
    Credentials(const Credentials&) = delete;
    ~Credentials();

    void write(const std::string& name, const std::string& secret);
    /// Empty when there is none. An earlier run's secrets appear moments after start-up.
    std::string read(const std::string& name) const;
    void remove(const std::string& name);

private:
    struct Store;

    std::shared_ptr<Store> store_;
};

Credentials& credentials();

} // namespace tolvan
