#ifndef NORVANE_APP_UPDATECHECK_H
#define NORVANE_APP_UPDATECHECK_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include <cstdint>

class QObject;
class QUrl;
class QUuid;
class QWidget;

// The two requests the main window makes at start: the usage report and the
// update check. Both are asynchronous; neither reports a failure. Both go
// over HTTPS and read their answers within the bounds below.
namespace Norvane {

class BoundedRequest;

// The version document is outside input: anything larger is not read.
constexpr int64_t kMaxVersionDocumentBytes = 64 * 1024;
// The whole exchange is given up after this long.
constexpr int kUpdateCheckTimeoutMs = 20000;
// Status line and headers of either answer; real ones are far smaller.
constexpr int kMaxAnswerHeaderBytes = 16 * 1024;
// The usage report's answer is never used: it is read and dropped up to this
// size, and the connection is closed after this long at the latest.
constexpr int64_t kMaxUsageReplyBytes = 4 * 1024;
constexpr int kUsageReportTimeoutMs = 5000;

// The usage report's form: protocol, property, this start's id, hit type,
// document host, page and "<version>/<platform>", in this order.
QByteArray usageReportBody(const QUuid& clientId);

// Posts the usage report with a new random id; the answer is dropped. The
// request is a child of `parent`.
BoundedRequest* sendUsageReport(QObject* parent, const QUrl& url);

// The versions the document names for `platform` that are newer than
// `own`, in document order. A document that is not a JSON object names none.
QList<QVersionNumber> newerVersions(const QByteArray& document, const QString& platform,
                                    const QVersionNumber& own);

// Fetches the version document from `url` and, when it names newer versions
// for this platform, shows one notice about the newest, parented to
// `window`. The returned request is a child of `window` and is released once
// it has been handled.
BoundedRequest* startUpdateCheck(QWidget* window, const QUrl& url,
                                 int timeoutMs = kUpdateCheckTimeoutMs);

} // namespace Norvane

#endif
