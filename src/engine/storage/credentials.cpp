/*
 * Keeps secrets in memory and mirrors them to the desktop keyring on a separate thread. Reads and
 * writes touch only the map, under the mutex; a write also notes the name in `unwritten` and wakes
 * the thread. The thread first merges in what the keyring holds, then stores the noted names one
 * by one. It shares ownership of the store and so may outlive the Credentials object.
 */
#include "engine/storage/credentials.h"

#include <libsecret/secret.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tolvan {
namespace {

using Secrets = std::map<std::string, std::string>;

const SecretSchema* schema() {
    static const SecretSchema schema = [] {
        // Zeroed first, so the unused attribute after the last one ends the list.
        SecretSchema made{};
        made.name = "org.tolvan.Credential";
        made.attributes[0] = {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

/// Asking for the keyring without a session bus would launch one.
bool hasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0);
}

/// Leaves a locked keyring locked: a child should not meet a password prompt at start-up.
Secrets readKeyring(const std::string& profile) {
    Secrets secrets;
    // Without SECRET_SEARCH_ALL the search would return a single item, though a profile can have
    // many names.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
    GList* items =
        secret_password_search_sync(schema(), flags, nullptr, nullptr, "profile", profile.c_str(), nullptr);
    for (const GList* node = items; node; node = node->next) {
        auto* item = static_cast<SecretRetrievable*>(node->data);
        SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
        if (!value)
            continue;
        GHashTable* attributes = secret_retrievable_get_attributes(item);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, "name"));
        // Both pointers belong to objects released just below, so the strings are copied into the
        // map first.
        if (const char* text = secret_value_get_text(value); name && text)
            secrets[name] = text;
        g_hash_table_unref(attributes);
        secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    return secrets;
}

void writeKeyring(const std::string& profile, const std::string& name, const std::string& secret) {
    // An empty secret stands for a removed one and clears the keyring's item.
    if (secret.empty())
        secret_password_clear_sync(schema(), nullptr, nullptr, "profile", profile.c_str(), "name",
                                   name.c_str(), nullptr);
    else
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, ("Tolvan " + name).c_str(),
                                   secret.c_str(), nullptr, nullptr, "profile", profile.c_str(), "name",
                                   name.c_str(), nullptr);
}

} // namespace

/// Shared with the keyring's thread, which a prompt can hold up beyond the end of the app.
struct Credentials::Store {
    void mirrorToKeyring(const std::string& profile) {
        // Read before the mutex is taken, so that read() and write() need not wait for a slow
        // keyring.
        Secrets earlier = readKeyring(profile);
        std::unique_lock lock(mutex);
        // merge leaves names that are already present alone, so a secret written or removed since
        // start-up wins over the keyring's older one.
        secrets.merge(earlier);
        for (;;) {
            changed.wait(lock, [this] { return closing || !unwritten.empty(); });
            // Closing alone does not end the loop: names still unwritten are stored first.
            if (unwritten.empty())
                break;
            // Taken out before unlocking. If the same name is written again meanwhile, it is
            // inserted anew and gets another round with the newer secret.
            const std::string name = unwritten.extract(unwritten.begin()).value();
            const std::string secret = secrets[name];
            lock.unlock();
            writeKeyring(profile, name, secret);
            lock.lock();
        }
        mirroring = false;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    /// A removed secret stays as an empty one, so that a late answer from the keyring cannot revive it.
    Secrets secrets;
    std::set<std::string> unwritten;
    bool mirroring = false;
    bool closing = false;
};

Credentials::Credentials(const std::string& profile) : store_(std::make_shared<Store>()) {
    if (profile.empty() || !hasSessionBus())
        return;
    // Set before the thread starts, so that a destructor running right away still waits for it.
    store_->mirroring = true;
    // The thread gets its own copies of the shared pointer and the profile, as it may go on after
    // both originals are gone.
    std::thread(&Store::mirrorToKeyring, store_, profile).detach();
}

Credentials::~Credentials() {
    std::unique_lock lock(store_->mutex);
    store_->closing = true;
    store_->changed.notify_all();
    // Returns at once when no thread was started. One held up longer than half a second is left to
    // itself.
    store_->changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return !store_->mirroring; });
}

void Credentials::write(const std::string& name, const std::string& secret) {
    const std::lock_guard lock(store_->mutex);
    store_->secrets[name] = secret;
    // Several writes of a name before the thread gets to it make one entry, and only the last
    // secret goes out.
    store_->unwritten.insert(name);
    store_->changed.notify_all();
}

std::string Credentials::read(const std::string& name) const {
    const std::lock_guard lock(store_->mutex);
    const auto found = store_->secrets.find(name);
    return found == store_->secrets.end() ? "" : found->second;
}

void Credentials::remove(const std::string& name) {
    write(name, "");
}

} // namespace tolvan
