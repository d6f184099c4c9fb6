/*
 * Builds a check-box tree of sets in the constructor. Export reads all sets from the main
 * database; import asks for a file and reads it read-only into m_fileSets. Every read failure is
 * reported once and sets m_empty, which makes setVisible cancel the modal run. Sets are grouped
 * under one uncheckable row per board, found through m_boardRows. Ok is enabled only while some
 * set row is checked. Accepting runs save, which closes the dialog unless the copy failed.
 */
#include "smbimportdialog.h"

#include "smbboardtitle.h"
#include "smbdatabase.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

SMBImportDialog::SMBImportDialog(QWidget* parent, Type type)
    : QDialog(parent)
    , m_type(type)
{
    setModal(true);
    setMinimumSize(640, 480);
    createControls();
}

SMBImportDialog::~SMBImportDialog() = default;

void SMBImportDialog::createControls()
{
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(3);
    // Headed "Export" in both directions.
    m_tree->setHeaderLabels({tr("Export"), tr("Author"), tr("Name")});
    layout->addWidget(m_tree, 1);

    QList<const SMBValue*> sets;
    if (m_type == Export) {
        SMBDatabase db;
        if (!db.isOpen()) {
            showFailure(db.errorString());
            m_empty = true;
        } else {
            sets = db.values();
            // An empty list with an error means the read failed. An empty list with no error falls
            // through to the "No values" message below.
            if (sets.isEmpty() && !db.errorString().isEmpty()) {
                showFailure(db.errorString());
                m_empty = true;
            } else if (db.skippedRows() > 0) {
                // Not exported, so not left out without a word.
                QMessageBox::warning(this, tr("Export"), SMBDatabase::skippedMessage(db.skipped()));
            }
        }
    } else {
        sets = openFileToImport();
    }
    // m_empty already set means a failure was shown, so the empty-list message is not added on top
    // of it.
    if (sets.isEmpty() && !m_empty) {
        if (m_type == Export)
            QMessageBox::critical(this, tr("Failed to export!"), tr("No values to export!"));
        else
            QMessageBox::critical(this, tr("Failed to import!"), tr("Import database is empty!"));
        m_empty = true;
    }

    for (const SMBValue* set : qAsConst(sets))
        addSet(set);
    // Only column 0 carries check boxes, so changes to other columns leave the button alone.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 0)
            updateOkButton();
    });

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Starts disabled because every set row starts unchecked.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Routed through the dialog's own slot instead of QDialog::accept, so a failed save can keep
    // the dialog open.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SMBImportDialog::accepted);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addStretch();
    layout->addWidget(m_buttons);
}

void SMBImportDialog::addSet(const SMBValue* set)
{
    const qint64 board = set->boardId;
    // Unknown boards return a null pointer, which creates one board row per distinct boardId.
    QTreeWidgetItem* boardRow = m_boardRows.value(board);
    if (!boardRow) {
        boardRow = new QTreeWidgetItem(m_tree);
        boardRow->setText(0, smbBoardTitle(set->boardId));
        // No check box on a board row.
        boardRow->setFlags(boardRow->flags() & ~Qt::ItemIsUserCheckable);
        boardRow->setFirstColumnSpanned(true);
        boardRow->setExpanded(false);
        m_boardRows.insert(board, boardRow);
    }
    auto* row = new QTreeWidgetItem(boardRow);
    // Setting a check state is what gives the row its box; board rows never get one, so the
    // Checked iterator passes over them.
    row->setData(0, Qt::CheckStateRole, Qt::Unchecked);
    // The set pointer rides in UserRole for checkedItems. For import it points into m_fileSets.
    row->setData(0, Qt::UserRole, QVariant::fromValue(set));
    row->setText(1, set->author);
    row->setText(2, set->description);
}

void SMBImportDialog::setVisible(bool visible)
{
    if (visible && m_empty) {
        // The modal run ends at once, rejected, without the dialog showing.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    QDialog::setVisible(visible);
}

void SMBImportDialog::showFailure(const QString& text)
{
    QMessageBox::critical(
        this, m_type == Export ? tr("Failed to export!") : tr("Failed to import!"), text);
}

QList<const SMBValue*> SMBImportDialog::openFileToImport()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open SMB Database File"), QString(),
                                                      tr("Database File (*.db)"));
    // A cancelled file chooser leaves m_empty false. The constructor then reports "Import database
    // is empty!" and ends the run.
    if (path.isEmpty())
        return {};
    // Read-only: a file chosen for import is never changed.
    SMBDatabase db(path, SMBDatabase::Access::ReadOnly);
    if (!db.isOpen()) {
        showFailure(db.errorString());
        m_empty = true;
        return {};
    }
    // m_fileSets keeps the records alive while the tree rows point at them.
    m_fileSets = db.readValues();
    const QList<const SMBValue*> sets = valuePointers(m_fileSets);
    if (sets.isEmpty() && !db.errorString().isEmpty()) {
        showFailure(db.errorString());
        m_empty = true;
    } else if (sets.isEmpty() && db.skippedRows() > 0) {
        // Not empty: what it holds cannot be used.
        showFailure(
            tr("\"%1\" holds no set that can be imported: %n row(s) of it hold invalid values.",
               nullptr, db.skippedRows())
                .arg(QDir::toNativeSeparators(path)));
        m_empty = true;
    } else if (db.skippedRows() > 0 && !sets.isEmpty()) {
        QMessageBox::warning(this, tr("Import"),
                             tr("%n row(s) of the file hold invalid values and are not listed.",
                                nullptr, db.skippedRows()));
    }
    return sets;
}

QList<const SMBValue*> SMBImportDialog::checkedItems() const
{
    QList<const SMBValue*> sets;
    // The Checked iterator yields only checked rows. The null check skips any row without a set
    // pointer.
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::Checked); *it; ++it) {
        const auto* set = (*it)->data(0, Qt::UserRole).value<const SMBValue*>();
        if (set)
            sets.append(set);
    }
    return sets;
}

void SMBImportDialog::updateOkButton()
{
    bool any = false;
    // Stops at the first checked row; one is enough to enable Ok.
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::Checked); *it; ++it) {
        any = true;
        break;
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(any);
}

void SMBImportDialog::accepted()
{
    if (save())
        accept();
}

bool SMBImportDialog::save()
{
    const QList<const SMBValue*> sets = checkedItems();
    // Nothing checked copies nothing and still closes the dialog, since save returns true.
    if (sets.isEmpty())
        return true;

    SMBResult result;
    if (m_type == Export) {
        QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Select destination file"), QString(),
                                         QStringLiteral("Database File (*.db)"));
        // A cancelled save chooser closes the dialog without writing anything.
        if (path.isEmpty())
            return true;
        // The Import dialog lists *.db files only.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".db");
        // Sets already in the file are kept; only the others are added.
        result = SMBDatabase::exportSets(path, sets);
    } else {
        SMBDatabase db;
        if (!db.isOpen()) {
            showFailure(db.errorString());
            return false;
        }
        result = db.import(sets, true);
    }
    if (result.ok)
        return true;
    // Treated as success when the only sets left out were ones already present. The counts shown
    // are the duplicates and the number checked.
    if (result.onlyDuplicatesSkipped(sets.size())) {
        // Nothing failed: some sets were there already and stay as they are.
        QMessageBox::information(
            this, m_type == Export ? tr("Export") : tr("Import"),
            m_type == Export
                ? tr("%1 of %2 sets were already in the file and were not written again.")
                      .arg(result.duplicateIds.size())
                      .arg(sets.size())
                : tr("%1 of %2 sets were already stored and were not imported again.")
                      .arg(result.duplicateIds.size())
                      .arg(sets.size()));
        return true;
    }
    // Any other failure keeps the dialog open with the checks in place for another try.
    showFailure(result.error);
    return false;
}
