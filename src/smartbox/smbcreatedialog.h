#ifndef NORVANE_SMARTBOX_SMBCREATEDIALOG_H
#define NORVANE_SMARTBOX_SMBCREATEDIALOG_H

#include "core/norvanefile.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;

// Asks for the name and author of a new measurement set of a board. Ok is
// enabled only while both are filled in.
class SmbCreateDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxTextLength = 32;

    SmbCreateDialog(NorvaneFileId board, QWidget* parent);
    ~SmbCreateDialog() override;

    SmbCreateDialog(const SmbCreateDialog&) = delete;
    SmbCreateDialog& operator=(const SmbCreateDialog&) = delete;

    QString name() const;
    QString author() const;

    QLineEdit* boardField() const { return m_boardField; }
    QLineEdit* nameField() const { return m_nameField; }
    QLineEdit* authorField() const { return m_authorField; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

private:
    void updateOkButton();

    QLineEdit* m_boardField = nullptr;
    QLineEdit* m_nameField = nullptr;
    QLineEdit* m_authorField = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

#endif
