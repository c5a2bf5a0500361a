#pragma once

#include <map>

#include "server/store/access.h"
#include "server/store/tree.h"

namespace koz::server {

// The bytes that each owner has stored, kept beside the tree and changed in the same transactions.
// Everything but `Of` belongs inside `Sql::Write`.
class Usage {
public:
    using Deltas = std::map<std::string, std::int64_t>;

    explicit Usage(Sql& sql);

    // What `changes` by `writer` add to the storage of each owner, less what they free.
    void Count(Tree& tree, const Changes& changes, const Actor& writer, Deltas& deltas);
    // Remembers who sent the error reports that `changes`, now applied, add or remove.
    void Record(const Changes& changes, const Actor& writer);

    // With what this transaction has added.
    std::int64_t Stored(const std::string& owner);
    void Add(const Deltas& deltas);
    // Writes what this transaction has added, or forgets it.
    void Commit();
    void Forget();

private:
    // The senders of the reports at or below `path`, by the stored path of each.
    std::map<std::string, std::string> SendersIn(const Path& path);

    Sql& sql_;
    std::map<std::string, std::int64_t> stored_;  // As read in this transaction.
    Deltas added_;
};

}  // namespace koz::server
