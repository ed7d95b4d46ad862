#pragma once

#include "server/api/endpoints.h"
#include "server/api/exchange.h"
#include "server/content/curriculum.h"
#include "server/storage/database.h"

#include <mutex>

namespace tolvan::server {

/// Everything under /api/v1/. Requests are answered one at a time, each in a transaction that is
/// committed before its answer leaves; only the hashing of passwords runs beside them. Safe from any
/// thread.
class Api {
public:
    Api(const Curriculum& curriculum, Database& database) : curriculum_(curriculum), database_(database) {}

    Reply answer(const Request& request);

    /// Whether answering checks or makes the hash of a password, which takes a while.
    static bool checksPassword(std::string_view method, std::string_view path);

private:
    /// Hashes and checks passwords before the request takes its turn.
    PasswordWork workOutPasswords(const Request& request);

    const Curriculum& curriculum_;
    Database& database_;
    std::mutex answering_;
};

} // namespace tolvan::server
