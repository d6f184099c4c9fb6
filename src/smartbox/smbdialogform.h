#ifndef NORVANE_SMARTBOX_SMBDIALOGFORM_H
#define NORVANE_SMARTBOX_SMBDIALOGFORM_H

#include <QList>
#include <QPair>
#include <QString>

class QDialog;
class QDialogButtonBox;
class QWidget;

// The shape the create and value dialogs share: a titled group of
// label-and-field rows (each label the buddy of its field), a stretch, and
// an Ok/Cancel box wired to accept and reject. Returns the button box.
QDialogButtonBox* smbBuildPropertiesForm(QDialog* dialog, const QString& groupTitle,
                                         const QList<QPair<QString, QWidget*>>& rows);

#endif
