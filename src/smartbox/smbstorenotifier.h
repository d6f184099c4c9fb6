#ifndef NORVANE_SMARTBOX_SMBSTORENOTIFIER_H
#define NORVANE_SMARTBOX_SMBSTORENOTIFIER_H

#include "core/norvanefile.h"

#include <QObject>
#include <QVector>

// Tells those who list SmartBox sets that the main database gained or lost
// sets, whoever wrote them (a save, an import, a deletion): handles on the
// store are short-lived and know nothing of the lists on screen.
class SMBStoreNotifier final : public QObject
{
    Q_OBJECT

public:
    static SMBStoreNotifier* instance();

    SMBStoreNotifier(const SMBStoreNotifier&) = delete;
    SMBStoreNotifier& operator=(const SMBStoreNotifier&) = delete;

signals:
    // Sets stored under these board keys were added or removed; emitted
    // after the change was committed.
    void setsChanged(const QVector<NorvaneFileId>& boards);

private:
    SMBStoreNotifier() = default;
};

#endif
