#include "smbstorenotifier.h"

SMBStoreNotifier* SMBStoreNotifier::instance()
{
    // Lives until exit, like the store's cache and connection.
    static SMBStoreNotifier* notifier = new SMBStoreNotifier();
    return notifier;
}
