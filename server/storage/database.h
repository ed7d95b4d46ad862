#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tolvan::server {

/// One SQLite connection. Statements are string literals; values reach them only as bound parameters.
/// Every failure throws.
class Database {
public:
    using Value = std::variant<long long, std::string>;

    /// A row of an answer. NULL reads as 0 or as the empty text.
    struct Row {
        std::vector<std::string> columns;

        const std::string& text(std::size_t column) const { return columns.at(column); }
        int integer(std::size_t column) const;
    };

    explicit Database(const std::string& file);

    /// Runs several statements that take no values.
    void script(const char* sql);
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});
    std::optional<Row> first(const char* sql, std::initializer_list<Value> values = {});

    /// Everything done while it lives is undone unless `commit` is reached.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        /// Returns once the changes are on the disk.
        void commit();

    private:
        Database& database_;
    };

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace tolvan::server
