/*
 * Builds the welcome overlay on an opaque dark background: a grid of clickable image tiles, four
 * to a row, each opening its link through the desktop's URL handler, and a start button that hides
 * the overlay. Spacers on all four sides keep the tiles and button together in one centred column.
 * The overlay has no text to translate, so retranslate does nothing, and changeEvent only routes a
 * language change to it before the usual QWidget handling.
 */
#include "overlaywelcome.h"

#include "clickablelabel.h"
#include "core/webaddresses.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

// Each entry pairs a resource image with a link, and list order is grid order: entry i goes to row
// i / 4, column i % 4.
const QList<SponsorData> kSponsorDataList = {
    {QStringLiteral(":/splash/website.svg"), QLatin1String(Norvane::Web::kWebsite)},
    {QStringLiteral(":/splash/docs.svg"), QLatin1String(Norvane::Web::kDocumentationPage)},
    {QStringLiteral(":/splash/schematics.svg"), QLatin1String(Norvane::Web::kSchematicsGuidePage)},
    {QStringLiteral(":/splash/issues.svg"), QLatin1String(Norvane::Web::kIssueTracker)},
    {QStringLiteral(":/splash/source.svg"), QLatin1String(Norvane::Web::kSourcePage)},
    {QStringLiteral(":/splash/community.svg"), QLatin1String(Norvane::Web::kCommunityPage)},
    {QStringLiteral(":/splash/support.svg"), QLatin1String(Norvane::Web::kDonationPage)},
    {QStringLiteral(":/splash/support.svg"), QLatin1String(Norvane::Web::kDonationPage)},
};

OverlayWelcome::OverlayWelcome(QWidget* parent)
    : OverlayWidget(parent, QColor(34, 43, 54))
{
    setObjectName(QStringLiteral("overlay-changelog"));

    auto* grid = new QGridLayout();
    for (int i = 0; i < kSponsorDataList.size(); ++i) {
        const SponsorData& entry = kSponsorDataList.at(i);
        auto* logo = new ClickableLabel();
        // An image that does not load leaves an empty label that still opens
        // its page.
        logo->setPixmap(
            QPixmap(entry.logo).scaled(200, 200, Qt::KeepAspectRatio, Qt::FastTransformation));
        // The border is drawn only while the pointer is over a tile, which marks it as clickable.
        logo->setStyleSheet(QStringLiteral("ClickableLabel:hover {border: 2px solid gray;}"));
        // The lambda gets its own copy of the link, so it does not point back into the list once
        // the loop moves on.
        const QString link = entry.link;
        // With the overlay as the connection's context, the connection goes away when the overlay
        // is destroyed.
        connect(logo, &ClickableLabel::clicked, this,
                [link]() { QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode)); });
        // Four columns: entry 5 goes to row 1, column 1, and eight entries fill two rows of four.
        grid->addWidget(logo, i / 4, i % 4);
    }
    // The grid's widget has no parent yet; adding it to the content layout below reparents it.
    QWidget* tiles = layoutToWidget(grid);

    m_startButton = new QPushButton(QStringLiteral("START NORVANE"));
    m_startButton->setStyleSheet(QStringLiteral("font-weight: bold; min-height: 40px;"));
    // Clicking only hides the overlay and does not delete it, so show() can bring it back.
    connect(m_startButton, &QPushButton::clicked, this, &QWidget::hide);

    auto* content = new QVBoxLayout();
    content->addWidget(tiles);
    content->addSpacing(25);
    content->addWidget(m_startButton);

    // The spacer below is taller, which lifts the content above the middle.
    auto* column = new QVBoxLayout();
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addLayout(content);
    column->addSpacerItem(new QSpacerItem(1, 200, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Expanding spacers on both sides share the spare width equally, which centres the column
    // horizontally.
    auto* outer = new QHBoxLayout();
    outer->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(column);
    outer->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Installing the layout gives the overlay ownership of every tile, spacer and the button.
    setLayout(outer);
}

OverlayWelcome::~OverlayWelcome() = default;

void OverlayWelcome::retranslate() {}

void OverlayWelcome::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
