#ifndef NORVANE_TESTS_SMARTBOXDIALOGSTEPS_H
#define NORVANE_TESTS_SMARTBOXDIALOGSTEPS_H

// What a user does in the SmartBox import and export dialog, as
// ModalDriver steps. Header-only: only tests that link the
// SmartBox dialogs use it.

#include "modaldriver.h"

#include "smartbox/smbimportdialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

namespace SmartBoxDialogSteps {

// Checks the set rows whose author is in authors (all when empty), then
// presses Ok.
inline void checkRowsAndOk(SMBImportDialog* dialog, const QStringList& authors)
{
    QTreeWidget* tree = dialog->tree();
    for (int b = 0; b < tree->topLevelItemCount(); ++b) {
        QTreeWidgetItem* board = tree->topLevelItem(b);
        for (int s = 0; s < board->childCount(); ++s) {
            QTreeWidgetItem* row = board->child(s);
            if (authors.isEmpty() || authors.contains(row->text(1)))
                row->setCheckState(0, Qt::Checked);
        }
    }
    dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
}

inline ModalDriver::Step checkAndOk(const QStringList& authors = {})
{
    return ModalDriver::step<SMBImportDialog>(
        [authors](SMBImportDialog* dialog) { checkRowsAndOk(dialog, authors); });
}

} // namespace SmartBoxDialogSteps

#endif
