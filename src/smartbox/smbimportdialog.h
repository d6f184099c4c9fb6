#ifndef NORVANE_SMARTBOX_SMBIMPORTDIALOG_H
#define NORVANE_SMARTBOX_SMBIMPORTDIALOG_H

#include "smbvalue.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QDialogButtonBox;
class QTreeWidget;
class QTreeWidgetItem;

// Lists SmartBox sets by board with check boxes and copies the checked ones
// from a chosen file into the main database (import) or from the main
// database into a chosen file (export). With nothing to list it says why
// and its modal run ends at once, rejected, without showing the dialog.
// A failed copy is reported and the dialog stays open.
class SMBImportDialog : public QDialog
{
    Q_OBJECT

public:
    enum Type { Import = 0, Export = 1 };

    SMBImportDialog(QWidget* parent, Type type);
    ~SMBImportDialog() override;

    SMBImportDialog(const SMBImportDialog&) = delete;
    SMBImportDialog& operator=(const SMBImportDialog&) = delete;

    Type type() const { return m_type; }
    // True when there was nothing to list; exec() then returns at once.
    bool isEmpty() const { return m_empty; }
    QTreeWidget* tree() const { return m_tree; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

    void setVisible(bool visible) override;

private:
    void createControls();
    // Reads the chosen file's sets into m_fileSets and lists them.
    QList<const SMBValue*> openFileToImport();
    QList<const SMBValue*> checkedItems() const;
    // False when the copy failed; the dialog then stays open.
    bool save();
    void updateOkButton();
    void addSet(const SMBValue* set);
    void showFailure(const QString& text);
    void accepted();

    Type m_type;
    QTreeWidget* m_tree = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QHash<qint64, QTreeWidgetItem*> m_boardRows;
    // Import: the records read from the file, owned here; saving copies
    // them into the main database's cache.
    SMBValueList m_fileSets;
    bool m_empty = false;
};

#endif
