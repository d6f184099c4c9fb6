/*
 * Builds the QString form of the update check's version address once.
 */
#include "webaddresses.h"

const QString kVersionUrl = QString::fromLatin1(kVersionAddress);
