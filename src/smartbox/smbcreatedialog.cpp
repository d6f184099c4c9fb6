/*
 * Builds a modal dialog that shows the board's title read-only and asks for a name and an author,
 * each capped at MaxTextLength characters. Every edit of either field re-runs updateOkButton, and
 * name() and author() return the raw field text.
 */
#include "smbcreatedialog.h"

#include "smbboardtitle.h"
#include "smbdialogform.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

SmbCreateDialog::SmbCreateDialog(NorvaneFileId board, QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(tr("Create SmartBox Items"));
    setMinimumWidth(320);

    m_boardField = new QLineEdit(smbBoardTitle(board));
    m_boardField->setReadOnly(true);
    m_boardField->setEnabled(false);
    m_nameField = new QLineEdit();
    m_nameField->setMaxLength(MaxTextLength);
    m_authorField = new QLineEdit();
    m_authorField->setMaxLength(MaxTextLength);
    m_buttons = smbBuildPropertiesForm(
        this, tr("Properties"),
        {{tr("Board"), m_boardField}, {tr("Name"), m_nameField}, {tr("Author"), m_authorField}});
    // Both fields start empty, so Ok starts off; without this it would stay enabled until the
    // first keystroke.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

    connect(m_nameField, &QLineEdit::textChanged, this, &SmbCreateDialog::updateOkButton);
    connect(m_authorField, &QLineEdit::textChanged, this, &SmbCreateDialog::updateOkButton);
}

SmbCreateDialog::~SmbCreateDialog() = default;

QString SmbCreateDialog::name() const
{
    return m_nameField->text();
}

QString SmbCreateDialog::author() const
{
    return m_authorField->text();
}

void SmbCreateDialog::updateOkButton()
{
    // Text is not trimmed, so a lone space counts as filled, while a name "Top" with an empty
    // author keeps Ok disabled.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!m_nameField->text().isEmpty() && !m_authorField->text().isEmpty());
}
