#ifndef NORVANE_TESTS_CATALOGROWS_H
#define NORVANE_TESTS_CATALOGROWS_H

#include "core/catalog.h"

#include <QtTest>

// A _data table of catalog boards: one row per board of `kind` (every kind
// when -1), named by its resource, with its place in the catalog as "row".
inline void addCatalogRows(int kind = -1)
{
    QTest::addColumn<int>("row");
    const QList<NorvaneFile>& list = *BoardFileList();
    for (int i = 0; i < list.size(); ++i) {
        if (kind < 0 || list.at(i).kind == kind)
            QTest::newRow(qPrintable(list.at(i).resourceName)) << i;
    }
}

#endif
