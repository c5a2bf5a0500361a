#pragma once

#include <optional>
#include <string>

#include "server/store/access.h"

namespace koz::server {

// Whose storage a stored value takes up: the account that the node is about, or nobody for what the
// administrator keeps. An error report is its sender's, which its path does not tell.
std::optional<std::string> OwnerOf(const Path& path);
// False when nothing at or below `path` has an owner.
bool MayBeOwned(const Path& path);

// Whether `path` is an error report, lies in one or holds some.
bool TouchesReports(const Path& path);
// The node of the error report that `path` lies in, if it is in one.
std::optional<Path> ReportOf(const Path& path);
// A sender who is not signed in answers for its reports by its address.
std::string SenderOf(const Actor& actor);
bool IsAddress(std::string_view owner);

}  // namespace koz::server
