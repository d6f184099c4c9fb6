/*
 * Builds the two start-up HTTP exchanges on BoundedRequest, each with its own timeout and size
 * limits. The usage report posts the form from usageReportBody, and nothing is connected to its
 * answer. The update check sends a GET for a version document. Its finished signal goes to
 * handleVersionAnswer, which takes only a complete 200 body and asks newerVersions for the
 * versions above AppVersion on CurrentPlatform. It then opens one notice, for the largest of them.
 */
#include "updatecheck.h"

#include "boundedrequest.h"

#include "core/version.h"
#include "core/webaddresses.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QWidget>

#include <algorithm>

namespace Norvane {

namespace {

// The box is not modal and deletes itself when closed, so no caller keeps or frees it.
void showUpdateNotice(QWidget* window, const QVersionNumber& newest)
{
    auto* box = new QMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QCoreApplication::translate("MainWindow", "Update available!"));
    box->setTextFormat(Qt::RichText);
    // The link is the project's own, fixed here; of the document only the
    // parsed version number goes into this rich text.
    box->setText(QCoreApplication::translate("MainWindow",
                                             "An update is available!\nPlease go to the Norvane "
                                             "<a href=\"%1\">website</a> to download.")
                     .arg(QLatin1String(Web::kWebsite)));
    box->setInformativeText(
        QCoreApplication::translate("MainWindow", "Newest version: %1").arg(newest.toString()));
    // Shown from the answer's handler: no loop of its own runs inside it.
    box->open();
}

void handleVersionAnswer(const QPointer<QWidget>& window, bool complete, int status,
                         const QByteArray& body)
{
    // Only a complete 200 answer is the document: a redirect is not
    // followed, and whatever an error page holds is not read.
    if (!complete || status != 200 || body.isEmpty() || window.isNull())
        return;
    // For example, with own 1.2.0 and a document that lists 1.3.0 and 1.10.0 for this platform,
    // both come back; QVersionNumber compares segment by segment, so the notice names 1.10.0.
    const QList<QVersionNumber> newer = newerVersions(body, CurrentPlatform(), AppVersion);
    if (newer.isEmpty())
        return;
    // A document may list any number of newer versions: one notice, about
    // the newest.
    showUpdateNotice(window, *std::max_element(newer.cbegin(), newer.cend()));
}

} // namespace

// Items are added in a fixed order, so the same clientId always gives the same bytes.
QByteArray usageReportBody(const QUuid& clientId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("tid"), QString::fromLatin1(Web::kAnalyticsId));
    query.addQueryItem(QStringLiteral("cid"), clientId.toString());
    query.addQueryItem(QStringLiteral("t"), QStringLiteral("pageview"));
    query.addQueryItem(QStringLiteral("dh"), QString::fromLatin1(Web::kDocumentHost));
    query.addQueryItem(QStringLiteral("dp"), QStringLiteral("/home"));
    query.addQueryItem(QStringLiteral("dt"),
                       AppVersion.toString() + QLatin1Char('/') + CurrentPlatform());
    return query.query().toUtf8();
}

BoundedRequest* sendUsageReport(QObject* parent, const QUrl& url)
{
    // Each call draws a new random id, so two reports from one run never share an id.
    return new BoundedRequest(
        url, "POST", "application/x-www-form-urlencoded", usageReportBody(QUuid::createUuid()),
        {kUsageReportTimeoutMs, kMaxAnswerHeaderBytes, kMaxUsageReplyBytes, false}, parent);
}

QList<QVersionNumber> newerVersions(const QByteArray& document, const QString& platform,
                                    const QVersionNumber& own)
{
    QList<QVersionNumber> result;
    QJsonParseError error{};
    // Text that is not valid JSON, or a top-level array, gives an empty list rather than an error.
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return result;
    // A missing or non-array "version" key becomes an empty array, so no versions are returned.
    const QJsonArray elements = json.object().value(QLatin1String("version")).toArray();
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        // The whole JSON value is compared, so a platform that is not a string never matches.
        if (element.value(QLatin1String("platform")) != QJsonValue(platform))
            continue;
        const QVersionNumber version =
            QVersionNumber::fromString(element.value(QLatin1String("version")).toString());
        // A version string that does not parse gives a null version, which never compares above
        // own and so is dropped. A version equal to own is dropped as well.
        if (QVersionNumber::compare(own, version) < 0)
            result.append(version);
    }
    return result;
}

BoundedRequest* startUpdateCheck(QWidget* window, const QUrl& url, int timeoutMs)
{
    // The request is a child of window, so destroying the window deletes the request with it.
    auto* request = new BoundedRequest(
        url, "GET", QByteArray(), QByteArray(),
        {timeoutMs, kMaxAnswerHeaderBytes, kMaxVersionDocumentBytes, true}, window);
    QObject::connect(
        request, &BoundedRequest::finished, window,
        [guard = QPointer<QWidget>(window)](bool complete, int status, const QByteArray& body) {
            handleVersionAnswer(guard, complete, status, body);
        });
    return request;
}

} // namespace Norvane
