#ifndef NORVANE_WIDGETS_OVERLAYSETTINGS_H
#define NORVANE_WIDGETS_OVERLAYSETTINGS_H

#include "core/settings.h"
#include "overlaywidget.h"

#include <QMap>
#include <QMultiMap>
#include <QPushButton>
#include <QStyledItemDelegate>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStackedLayout;
class QTextBrowser;

// Rows of the category list at least 32 pixels high.
class CategoryListViewDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The question mark in the overlay's header: disabled, it takes no clicks,
// but hovering it explains how schematics are looked up. No meta-object of
// its own: its texts belong to "QPushButton".
class HelpButton : public QPushButton
{
public:
    explicit HelpButton(QWidget* parent = nullptr);

    // The tool tip shown while the pointer is over the button.
    static QString helpText();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The settings overlay: a category list on the left (About, Settings,
// Schematics, Changelog) and the page of the chosen category on the right.
class OverlaySettings : public OverlayWidget
{
    Q_OBJECT

public:
    enum Page : int { AboutPage = 0, SettingsPage = 1, SchematicsPage = 2, ChangelogPage = 3 };

    explicit OverlaySettings(QWidget* parent);
    ~OverlaySettings() override;

    // Chooses the page, then shows the overlay.
    void showPage(OverlaySettings::Page page);
    void retranslate();
    // Shows a schematic file chosen elsewhere in the rows of the boards
    // whose schematic key (schematicKey) it is; writes no setting.
    void updateSchematicFilePath(const QString& key, const QString& path);

    // The changelog at `path` as HTML; empty, and logged, when it cannot be read.
    static QString changelogHtml(const QString& path);

    QListView* categoryList = nullptr;
    QStackedLayout* pageStack = nullptr;
    HelpButton* helpButton = nullptr;
    // The path field of each board row by the board's schematic key; boards
    // that share a schematic share its key, so a key may have several rows.
    QMultiMap<QString, QLineEdit*> schematicPathEdits;

protected:
    void changeEvent(QEvent* event) override;

private:
    void createAboutPage();
    void createSettingsPage();
    void createSchematicsPage();
    void createChangelogPage();
    QString aboutHtml() const;

    // About page.
    QLabel* m_aboutTitle = nullptr;
    QTextBrowser* m_aboutText = nullptr;
    QLabel* m_translatorsTitle = nullptr;

    // Settings page.
    QLabel* m_settingsTitle = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_languageBox = nullptr;
    int m_languageIndex = 0; // the language in effect
    QLabel* m_splitLabel = nullptr;
    QComboBox* m_splitBox = nullptr;
    QLabel* m_noContactLabel = nullptr;
    QPushButton* m_noContactReset = nullptr;
    QLabel* m_groundLabel = nullptr;
    QPushButton* m_groundReset = nullptr;
    QLabel* m_activeLabel = nullptr;
    QPushButton* m_activeReset = nullptr;
    QLabel* m_darkModeLabel = nullptr;
    QCheckBox* m_darkModeBox = nullptr;
    QLabel* m_antialiasingLabel = nullptr;
    QCheckBox* m_antialiasingBox = nullptr;
    QLabel* m_openBoardLabel = nullptr;
    QCheckBox* m_openBoardBox = nullptr;
};

#endif
