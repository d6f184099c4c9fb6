/*
 * Builds the modal dialog that edits one pad's values: a read-only net name, a voltage in volts
 * and a current in microamps. The fields are created without parents and handed to
 * smbBuildPropertiesForm, which lays them out and ties them to the dialog. The values the fields
 * actually show after setup are recorded. The edited checks compare against those recorded values,
 * not against the arguments, so clamping alone never counts as an edit.
 */
#include "smbeditdialog.h"

#include "smbdialogform.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

SMBEditDialog::SMBEditDialog(QWidget* parent, const QString& netName, double voltage, int current)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(tr("SMB Value"));

    m_netName = new QLineEdit(netName);
    m_netName->setReadOnly(true);

    // The spin box keeps its standard range of 0 to 99.99: negative
    // voltages cannot be entered.
    m_voltage = new QDoubleSpinBox();
    m_voltage->setSuffix(QStringLiteral(" V"));
    m_voltage->setSingleStep(0.01);
    m_voltage->setValue(voltage);
    m_voltage->setDecimals(2);

    m_current = new QSpinBox();
    // The current field is bounded to MinCurrent..MaxCurrent (100..99999) before its value is set,
    // so a stored 0 shows as 100.
    m_current->setMaximum(MaxCurrent);
    m_current->setMinimum(MinCurrent);
    m_current->setSuffix(QStringLiteral(" uA"));
    m_current->setSingleStep(1);
    m_current->setValue(current);

    // Read back only after every setter has run, so these hold the clamped values. A stored 0 uA
    // is recorded as 100, and currentEdited stays false until the user changes it.
    m_shownVoltage = m_voltage->value();
    m_shownCurrent = m_current->value();

    m_buttons = smbBuildPropertiesForm(this, tr("Properties"),
                                       {{tr("Net Name"), m_netName},
                                        {tr("Voltage Value"), m_voltage},
                                        {tr("Current Value"), m_current}});
}

SMBEditDialog::~SMBEditDialog() = default;

double SMBEditDialog::voltageValue() const
{
    return m_voltage->value();
}

int SMBEditDialog::currentValue() const
{
    return m_current->value();
}

bool SMBEditDialog::voltageEdited() const
{
    // An exact compare works here: an untouched field returns the very value that was recorded
    // from it.
    return m_voltage->value() != m_shownVoltage;
}

bool SMBEditDialog::currentEdited() const
{
    return m_current->value() != m_shownCurrent;
}
