#pragma once

#include <boost/json/object.hpp>
#include <map>

#include "server/clock.h"
#include "server/store/path.h"

namespace koz::server {

// Values by path, none inside another, in the form that `Tree` stores.
using Changes = std::map<Path, boost::json::value>;

// Reads `{"a/b": value, ...}`: fills in timestamps, turns arrays into objects and drops what is empty.
// Throws `Refusal` for a bad key or value.
Changes ParseChanges(const boost::json::object& values, Millis now);

}  // namespace koz::server
