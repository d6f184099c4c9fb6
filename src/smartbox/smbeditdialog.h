#ifndef NORVANE_SMARTBOX_SMBEDITDIALOG_H
#define NORVANE_SMARTBOX_SMBEDITDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// Asks for the voltage and current measured on one pad. Values outside
// the fields' ranges are clamped into them.
class SMBEditDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MinCurrent = 100;
    static constexpr int MaxCurrent = 99999;

    SMBEditDialog(QWidget* parent, const QString& netName, double voltage, int current);
    ~SMBEditDialog() override;

    SMBEditDialog(const SMBEditDialog&) = delete;
    SMBEditDialog& operator=(const SMBEditDialog&) = delete;

    double voltageValue() const;
    int currentValue() const;
    // Whether the field shows another value than it did at the start. A
    // field the user left alone may show a clamped value (a stored 0 uA as
    // 100 uA): it is not to be written back.
    bool voltageEdited() const;
    bool currentEdited() const;

    QLineEdit* netNameField() const { return m_netName; }
    QDoubleSpinBox* voltageField() const { return m_voltage; }
    QSpinBox* currentField() const { return m_current; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

private:
    QLineEdit* m_netName = nullptr;
    QDoubleSpinBox* m_voltage = nullptr;
    QSpinBox* m_current = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    double m_shownVoltage = 0.0;
    int m_shownCurrent = 0;
};

#endif
