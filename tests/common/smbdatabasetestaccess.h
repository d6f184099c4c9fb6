#ifndef NORVANE_TESTS_COMMON_SMBDATABASETESTACCESS_H
#define NORVANE_TESTS_COMMON_SMBDATABASETESTACCESS_H

#include "smartbox/smbdatabase.h"

// What tests and benchmarks need of the SmartBox store beyond the program's
// own use: the program keeps its main database open for its whole life.
struct SMBDatabaseTestAccess {
    // Frees every cached set and closes the main connection, as at exit, so
    // the next use opens the database file anew. Only when no label shows
    // an entry of a cached set.
    static void closeMainDatabase() { SMBDatabase::closeMainDatabase(); }
};

#endif
