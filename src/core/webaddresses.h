#ifndef NORVANE_CORE_WEBADDRESSES_H
#define NORVANE_CORE_WEBADDRESSES_H

#include <QString>

// Every web address the program knows: the project's own pages and services,
// kept here and nowhere else.

// The version document of the update check.
extern const QString kVersionUrl;

namespace Norvane::Web {

// The project's web site: the update notice and the About page link to it.
extern const QString kWebsite;

// Usage report: collection address, property id and the document host sent
// with every report.
extern const QString kUsageReportUrl;
extern const QString kAnalyticsId;
extern const QString kDocumentHost;

// About page.
extern const QString kIssueTracker;
extern const QString kCommunityPage;
extern const QString kMonthlySupportPage;
extern const QString kDonationPage;
extern const QString kBitcoinPage;

// Welcome screen.
extern const QString kDocumentationPage;
extern const QString kSourcePage;
extern const QString kReleasesPage;
extern const QString kSchematicsGuidePage;
extern const QString kTranslationPage;

} // namespace Norvane::Web

#endif
