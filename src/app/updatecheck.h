#ifndef NORVANE_APP_UPDATECHECK_H
#define NORVANE_APP_UPDATECHECK_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class QUuid;
class QWidget;

// The two requests the main window makes at start: the usage report and the
// update check. Both are asynchronous; neither reports a failure.
namespace Norvane {

// The version document is outside input: anything larger is not read.
constexpr int64_t kMaxVersionDocumentBytes = 64 * 1024;
// A server that stops sending is given up after this long.
constexpr int kUpdateCheckTimeoutMs = 20000;

// The usage report's form: protocol, property, this start's id, hit type,
// document host, page and "<version>/<platform>", in this order.
QByteArray usageReportBody(const QUuid& clientId);

// Posts the usage report with a new random id; the reply is never read.
void sendUsageReport(QNetworkAccessManager* manager, const QUrl& url);

// The versions the document names for `platform` that are newer than
// `own`, in document order. A document that is not a JSON object names none.
QList<QVersionNumber> newerVersions(const QByteArray& document, const QString& platform,
                                    const QVersionNumber& own);

// Fetches the version document from `url` and shows one notice, parented to
// `window`, per newer version for this platform. The manager is a child of
// `window`; the returned reply is released once it has been handled.
QNetworkReply* startUpdateCheck(QWidget* window, const QUrl& url, int timeoutMs = kUpdateCheckTimeoutMs);

} // namespace Norvane

#endif
