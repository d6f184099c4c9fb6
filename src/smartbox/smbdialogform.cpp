/*
 * Lays out a properties dialog and hands the caller its button box so it can reach the Ok button.
 * Each field is reparented into the group, so the dialog ends up owning every widget passed in,
 * and fields may be created without a parent.
 */
#include "smbdialogform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QDialogButtonBox* smbBuildPropertiesForm(QDialog* dialog, const QString& groupTitle,
                                         const QList<QPair<QString, QWidget*>>& rows)
{
    auto* group = new QGroupBox(groupTitle, dialog);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.first, group);
        // Setting the parent before addWidget puts the field in the group's tree at once. The
        // dialog then deletes it with the group.
        r.second->setParent(group);
        label->setBuddy(r.second);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.second, row, 1);
        // Rows follow the list's order, one grid row each: label in column 0, field in column 1.
        ++row;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // The vertical layout is installed on the dialog itself. The stretch sits between the group
    // and the buttons, so extra height goes to the gap, not to the fields.
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(buttons);
    return buttons;
}
