#ifndef NORVANE_WIDGETS_OVERLAYWELCOME_H
#define NORVANE_WIDGETS_OVERLAYWELCOME_H

#include "overlaywidget.h"

#include <QList>
#include <QString>

class QPushButton;

// One tile of the welcome screen: an image in the resources under
// ":/splash/" and the page a click on it opens.
struct SponsorData {
    QString logo;
    QString link;
};

// The welcome screen's eight tiles, in grid order.
extern const QList<SponsorData> kSponsorDataList;

// Covers the main window at every start: a grid of tiles that open the
// project's pages, and a button that hides the overlay.
class OverlayWelcome : public OverlayWidget
{
    Q_OBJECT

public:
    explicit OverlayWelcome(QWidget* parent);
    ~OverlayWelcome() override;

    QPushButton* startButton() const { return m_startButton; }

    // The overlay has no translatable text; kept for the language change.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* m_startButton = nullptr;
};

#endif
