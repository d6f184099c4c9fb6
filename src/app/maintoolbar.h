#ifndef NORVANE_APP_MAINTOOLBAR_H
#define NORVANE_APP_MAINTOOLBAR_H

#include "app/componentitemmodel.h"
#include "app/qarrowlessbutton.h"
#include "app/qmenuex.h"
#include "core/boarditem.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <QVariantMap>
#include <QVector>

#include <cstdint>

class BoardGraphicsItem;
class QAction;
class QCompleter;
class QLineEdit;
struct SMBValue;

// The row of controls above the board: search, schematic button, View and
// SmartBox menus, side, zoom and rotation buttons. Clicks become signals.
class MainToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit MainToolBar(QWidget* parent);
    ~MainToolBar() override;

    MainToolBar(const MainToolBar&) = delete;
    MainToolBar& operator=(const MainToolBar&) = delete;

    void setAllEnabled(bool enabled);
    void setDiodeValueEnabled(bool enabled);
    void setOpenSchematicEnabled(bool enabled);
    void setSmartBoxButtonEnabled(bool enabled);
    void setShowSmartBoxButtonEnabled(bool enabled);

    // An entry "author <name>"; a note, when given, follows in brackets.
    // Past kSmartBoxMenuPage entries the menu holds submenus of that many
    // each, whose entries are made when first opened.
    void addSmartBoxMenuItem(const SMBValue* value, const QString& note = QString());
    static constexpr int kSmartBoxMenuPage = 500;
    void clearSmartBoxMenu();
    void smartBoxMenuUncheck();
    // Checks the entry of a set without showing it again (nothing is
    // emitted); an unknown id leaves the menu unchecked.
    void smartBoxMenuCheck(const QString& id);
    // The id of the checked entry; empty when none is.
    QString smartBoxMenuCheckedId() const { return m_smartBoxCheckedId; }

    void searchBarClearEntries();
    void searchBarAddEntries(const QList<ComponentItemModel::Item>& entries);
    void setSearchText(const QString& text);

    void toggleComponentName();
    void togglePinName();
    void toggleNoContact();
    void toggleGround();
    void toggleDiodeValues();

    void retranslate();

    // The main window unchecks and disables it on a phone click and when
    // the schematic window closes; unchecking runs the toggle handler.
    QPushButton* schematicButton() const { return m_schematicButton; }
    // Checks the schematic button without its toggle handler (nothing is
    // emitted): for a schematic window shown again as it was.
    void setSchematicShown();

    // Reached by tests and by the main window's View menu.
    QLineEdit* searchField() const { return m_searchField; }
    QCompleter* completer() const { return m_completer; }
    ComponentItemModel* searchModel() const { return m_searchModel; }
    QPushButton* viewButton() const { return m_viewButton; }
    QPushButton* smartBoxButton() const { return m_smartBoxButton; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* smartBoxMenu() const { return m_smartBoxMenu; }
    QAction* componentNameAction() const { return m_componentNameAction; }
    QAction* pinNameAction() const { return m_pinNameAction; }
    QAction* noContactAction() const { return m_noContactAction; }
    QAction* groundAction() const { return m_groundAction; }
    QAction* diodeValuesAction() const { return m_diodeValuesAction; }
    QAction* smxValuesAction() const { return m_smxValuesAction; }

signals:
    void onSearchBarCompleterActivated(ComponentItemModel::Item item);
    void showBoardSideClicked(BoardSide side);
    void zoomResetClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void rotationResetClicked();
    void rotationRightClicked();
    void rotationLeftClicked();
    void showSchematicClicked(bool show);
    void showSmartboxValues(QString id);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* addSideButton(int codePoint, const QVariantMap& options);
    QAction* addViewAction(bool checked);
    void updateSchematicToolTip();
    void searchActivated(const QString& text);
    QAction* makeSmartBoxEntry(int index, QObject* parent);
    void smartBoxEntryToggled(QAction* action, bool checked);
    void dropSmartBoxEntry(QAction* action);
    void nameSmartBoxPages();

    // A Qt child of the toolbar: it lives exactly as long as the toolbar.
    ComponentItemModel* m_searchModel = nullptr;
    QLineEdit* m_searchField = nullptr;
    QCompleter* m_completer = nullptr;
    QPushButton* m_schematicButton = nullptr;
    QArrowlessButton* m_viewButton = nullptr;
    QMenuEx* m_viewMenu = nullptr;
    QAction* m_componentNameAction = nullptr;
    QAction* m_pinNameAction = nullptr;
    QAction* m_noContactAction = nullptr;
    QAction* m_groundAction = nullptr;
    QAction* m_diodeValuesAction = nullptr;
    QAction* m_smxValuesAction = nullptr;
    QArrowlessButton* m_smartBoxButton = nullptr;
    QMenuEx* m_smartBoxMenu = nullptr;
    // The SmartBox menu: every set listed, the entries made so far (in the
    // menu or a submenu), the submenus, and the one entry checked.
    struct SmartBoxEntry {
        QString id;
        QString text;
    };
    QVector<SmartBoxEntry> m_smartBoxEntries;
    QList<QAction*> m_smartBoxActions;
    QList<QMenu*> m_smartBoxPages;
    QPointer<QAction> m_smartBoxChecked;
    QString m_smartBoxCheckedId;
    QPushButton* m_sideAButton = nullptr;
    QPushButton* m_sideBButton = nullptr;
    QPushButton* m_bothSidesButton = nullptr;
    QPushButton* m_zoomResetButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_rotationResetButton = nullptr;
    QPushButton* m_rotateRightButton = nullptr;
    QPushButton* m_rotateLeftButton = nullptr;
};

#endif
