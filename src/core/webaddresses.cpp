#include "webaddresses.h"

const QString kVersionUrl = QStringLiteral("https://raw.norvane.app/Norvane/Norvane/master/version.json");

namespace Norvane::Web {

const QString kWebsite = QStringLiteral("https://norvane.app");

const QString kUsageReportUrl = QStringLiteral("http://metrics.norvane.app/collect");
const QString kAnalyticsId = QStringLiteral("NV-190000000-1");
const QString kDocumentHost = QStringLiteral("https://norvane.app");

const QString kIssueTracker = QStringLiteral("https://norvane.app/issues");
const QString kCommunityPage = QStringLiteral("https://norvane.app/community");
const QString kMonthlySupportPage = QStringLiteral("https://norvane.app/support/monthly");
const QString kDonationPage = QStringLiteral("https://norvane.app/support/donate");
const QString kBitcoinPage = QStringLiteral("https://norvane.app/support/bitcoin");

const QString kDocumentationPage = QStringLiteral("https://norvane.app/docs");
const QString kSourcePage = QStringLiteral("https://norvane.app/source");
const QString kReleasesPage = QStringLiteral("https://norvane.app/releases");
const QString kSchematicsGuidePage = QStringLiteral("https://norvane.app/docs/schematics");
const QString kTranslationPage = QStringLiteral("https://norvane.app/translate");

} // namespace Norvane::Web
