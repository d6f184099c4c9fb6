/*
 * Checks SMBEditDialog, the modal dialog that edits one net's voltage and current. Some tests only
 * construct the dialog and read its fields. Others queue a step with a ModalDriver that types into
 * the fields and presses Ok or rejects while exec() runs the dialog. The tests cover the labels
 * and start texts, clamping and rounding of the values passed in, reading back typed values, and
 * the per-field flags that report whether the user really changed a value.
 */
#include "smartbox/smbeditdialog.h"

#include "modaldriver.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class SMBEditDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndTexts();
    void valuesAreClamped_data();
    void valuesAreClamped();
    void typedValuesComeBack();
    void onlyChangedFieldsAreEdited_data();
    void onlyChangedFieldsAreEdited();
    void cancelledRun();
};

void SMBEditDialogTest::layoutAndTexts()
{
    // Zero voltage and zero current are passed, yet the current field shows 100 uA; the clamping
    // rows in valuesAreClamped_data show the same lower limit of 100.
    SMBEditDialog dialog(nullptr, QStringLiteral("PP_VDD_MAIN"), 0.0, 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("SMB Value"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Properties"));
    // The labels are collected in the order findChildren returns them, so the comparison below
    // also fixes their order. Every label must have a buddy so that its mnemonic focuses a field.
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
        QVERIFY(label->buddy());
    }
    QCOMPARE(labels, QStringList({QStringLiteral("Net Name"), QStringLiteral("Voltage Value"),
                                  QStringLiteral("Current Value")}));
    QCOMPARE(dialog.netNameField()->text(), QStringLiteral("PP_VDD_MAIN"));
    QVERIFY(dialog.netNameField()->isReadOnly());
    // A new measurement starts at 0.00 V and 100 uA.
    QCOMPARE(dialog.voltageField()->text(), QStringLiteral("0.00 V"));
    QCOMPARE(dialog.currentField()->text(), QStringLiteral("100 uA"));
    // A step of 0.01 matches the two decimals that the voltage field keeps.
    QCOMPARE(dialog.voltageField()->singleStep(), 0.01);
    QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
}

void SMBEditDialogTest::valuesAreClamped_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("shownVoltage");
    QTest::addColumn<int>("shownCurrent");
    // Voltage is held to 0 through 99.99 and current to 100 through 99999: 120.0 is shown as 99.99
    // and 100000 as 99999.
    QTest::newRow("too high") << 120.0 << 100000 << 99.99 << 99999;
    QTest::newRow("too low") << -1.0 << 0 << 0.0 << 100;
    // The voltage field keeps two decimals, so 1.234 is shown as 1.23. The current of 500 is in
    // range and stays as it is.
    QTest::newRow("in range, rounded to 2 decimals") << 1.234 << 500 << 1.23 << 500;
    QTest::newRow("limits") << 99.99 << 99999 << 99.99 << 99999;
}

void SMBEditDialogTest::valuesAreClamped()
{
    QFETCH(double, voltage);
    QFETCH(int, current);
    QFETCH(double, shownVoltage);
    QFETCH(int, shownCurrent);
    SMBEditDialog dialog(nullptr, QStringLiteral("N"), voltage, current);
    QCOMPARE(dialog.voltageValue(), shownVoltage);
    QCOMPARE(dialog.currentValue(), shownCurrent);
}

void SMBEditDialogTest::typedValuesComeBack()
{
    SMBEditDialog dialog(nullptr, QStringLiteral("N"), 1.0, 200);
    ModalDriver driver;
    driver.then<SMBEditDialog>([](SMBEditDialog* d) {
        // selectAll before keyClicks makes the typed text replace the field's text rather than be
        // added to it.
        d->voltageField()->selectAll();
        QTest::keyClicks(d->voltageField(), QStringLiteral("3.31"));
        d->currentField()->selectAll();
        QTest::keyClicks(d->currentField(), QStringLiteral("1250"));
        d->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    // The values are read only after exec() returns Accepted, so they are what the fields held
    // when Ok was clicked.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.voltageValue(), 3.31);
    QCOMPARE(dialog.currentValue(), 1250);
}

void SMBEditDialogTest::onlyChangedFieldsAreEdited_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("typedVoltage"); // empty: field left alone
    QTest::addColumn<QString>("typedCurrent");
    QTest::addColumn<bool>("voltageEdited");
    QTest::addColumn<bool>("currentEdited");
    // Values clamped by the constructor (120.0 to 99.99, 0 to 100) do not count as edits when
    // nothing is typed.
    QTest::newRow("nothing typed, values clamped")
        << 120.0 << 0 << QString() << QString() << false << false;
    QTest::newRow("voltage typed, current shown clamped")
        << 1.0 << 0 << "3.3" << QString() << true << false;
    QTest::newRow("current typed, voltage shown clamped")
        << 120.0 << 200 << QString() << "450" << false << true;
    QTest::newRow("both typed") << 1.0 << 200 << "2.5"
                                << "300" << true << true;
    // Typing exactly the text already shown ("1.00" and "200") leaves both flags false, so only a
    // changed value counts as an edit.
    QTest::newRow("typed what was shown") << 1.0 << 200 << "1.00"
                                          << "200" << false << false;
}

void SMBEditDialogTest::onlyChangedFieldsAreEdited()
{
    QFETCH(double, voltage);
    QFETCH(int, current);
    QFETCH(QString, typedVoltage);
    QFETCH(QString, typedCurrent);
    QFETCH(bool, voltageEdited);
    QFETCH(bool, currentEdited);
    SMBEditDialog dialog(nullptr, QStringLiteral("N"), voltage, current);
    ModalDriver driver;
    // The lambda captures by value because it runs later, inside exec(). An empty typed string
    // means that field is left untouched.
    driver.then<SMBEditDialog>([=](SMBEditDialog* d) {
        if (!typedVoltage.isEmpty()) {
            d->voltageField()->selectAll();
            QTest::keyClicks(d->voltageField(), typedVoltage);
        }
        if (!typedCurrent.isEmpty()) {
            d->currentField()->selectAll();
            QTest::keyClicks(d->currentField(), typedCurrent);
        }
        d->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.voltageEdited(), voltageEdited);
    QCOMPARE(dialog.currentEdited(), currentEdited);
}

void SMBEditDialogTest::cancelledRun()
{
    SMBEditDialog dialog(nullptr, QStringLiteral("N"), 1.0, 200);
    ModalDriver driver;
    driver.then<SMBEditDialog>([](SMBEditDialog* d) { d->reject(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // handled() counts the steps the driver ran. A count of 1 shows the reject step ran once and
    // that no other modal window appeared.
    QCOMPARE(driver.handled(), 1);
}

NORVANE_TEST_MAIN(SMBEditDialogTest)
#include "smbeditdialogtest.moc"
