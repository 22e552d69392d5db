#pragma once
// Closing a database handle at the end of a property call: best effort, since a closing error
// (a handle already closed elsewhere) must not hide the call's result or its own error.

#include "platform/Dao.h"

namespace properties {

/** Closes `db` when it is open and leaves it empty; closing errors are ignored. */
inline void chiudiDatabase(dao::Database& db) {
    try {
        if (db.isOpen()) db.close();
    } catch (const dao::DaoError&) {
        // already closed through another handle
    }
    db = dao::Database();
}

/** Closes the database when the scope ends, whatever happened in it. */
struct Chiusura {
    dao::Database& db;
    ~Chiusura() { chiudiDatabase(db); }
};

}  // namespace properties
