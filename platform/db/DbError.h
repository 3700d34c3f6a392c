#pragma once
// Raised by a recordset when a field is asked for that its rows do not have, or when there is no
// current row to read it from.

#include <stdexcept>

namespace plat::db {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace plat::db
