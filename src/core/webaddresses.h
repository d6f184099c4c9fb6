#ifndef NORVANE_CORE_WEBADDRESSES_H
#define NORVANE_CORE_WEBADDRESSES_H

#include <QString>

// Every web address the program knows: the project's own pages and services,
// kept here and nowhere else. Plain character arrays, so tables built before
// main can use them whatever the order of static initialisation.

// The version document of the update check.
inline constexpr char kVersionAddress[] =
    "https://raw.norvane.app/Norvane/Norvane/master/version.json";
extern const QString kVersionUrl;

namespace Norvane::Web {

// The project's web site: the update notice and the About page link to it.
inline constexpr char kWebsite[] = "https://norvane.app";

// Usage report: collection address, property id and the document host sent
// with every report.
inline constexpr char kUsageReportUrl[] = "https://metrics.norvane.app/collect";
inline constexpr char kAnalyticsId[] = "NV-190000000-1";
inline constexpr char kDocumentHost[] = "https://norvane.app";

// About page.
inline constexpr char kIssueTracker[] = "https://norvane.app/issues";
inline constexpr char kCommunityPage[] = "https://norvane.app/community";
inline constexpr char kMonthlySupportPage[] = "https://norvane.app/support/monthly";
inline constexpr char kDonationPage[] = "https://norvane.app/support/donate";
inline constexpr char kBitcoinPage[] = "https://norvane.app/support/bitcoin";

// Welcome screen.
inline constexpr char kDocumentationPage[] = "https://norvane.app/docs";
inline constexpr char kSourcePage[] = "https://norvane.app/source";
inline constexpr char kSchematicsGuidePage[] = "https://norvane.app/docs/schematics";

} // namespace Norvane::Web

#endif
