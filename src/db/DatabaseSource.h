#pragma once

#include <functional>

namespace db {

class Database;

// How a window reaches its database: called on every use, so a connection that maintenance closed and
// reopened is picked up. The application hands in the main connection; tests hand in a scratch one.
using DatabaseSource = std::function<Database &()>;

} // namespace db
