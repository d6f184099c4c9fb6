#ifndef NORVANE_TESTS_SMARTBOX_SMBTESTFILES_H
#define NORVANE_TESTS_SMARTBOX_SMBTESTFILES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// SQLite files as the tests craft and inspect them, through connections of
// their own beside the store's.

// Runs the statements in order; false (and a warning) at the first failure.
bool execRaw(const QString& path, const QStringList& statements);
// The rows of a query as text, one string per row, fields joined by '|'.
QStringList rawRows(const QString& path, const QString& sql);
// count(*) of a table; -1 when it cannot be read.
int rawCount(const QString& path, const QString& table);
QByteArray fileBytes(const QString& path);
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// The file names in a folder, sorted.
QStringList folderEntries(const QString& folder);

// Every set and entry of a file, sorted, as text: equal dumps, equal data.
QStringList dumpSets(const QString& path);
// The two tables as the program creates them.
QStringList smbSchema();
// One set row and its entry rows as INSERT statements, the entries made
// from seed (pins on both sides, fractional places and values).
QStringList insertSet(const QString& id, qint64 board, const QString& author, const QString& name,
                      int entries, int seed);
// A 40-character lowercase hex id made from any text.
QString idFor(const QString& text);

// Damage as a failing disk leaves it. Reads of the tables do not notice
// this one: a page freed by a dropped table is overwritten. False when it
// could not be done.
bool damageFreePage(const QString& path);
// Zeroes the leaf page of `table` in the middle of its leaves; the page
// number, 0 when it could not be done.
int damageLeafPage(const QString& path, const QString& table);

#endif
