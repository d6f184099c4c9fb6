/*
 * Converts Markdown to HTML with md4c, collecting its output pieces into one UTF-8 buffer.
 */
#include "markdown.h"

#include <QByteArray>

#include <md4c-html.h>

namespace Util {

namespace {
// md4c calls this for each piece of HTML it writes, and userdata is the buffer that md_html was
// given.
void appendHtml(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(text, static_cast<int>(size));
}
} // namespace

QString markdownToHtml(const QString& markdown)
{
    if (markdown.isEmpty())
        return QString();
    const QByteArray input = markdown.toUtf8();
    QByteArray output;
    // This is a sizing guess only, and the buffer still grows past it.
    output.reserve(input.size() * 2);
    // Tables, fenced code, autolinks and strikethrough, as the changelog uses.
    const unsigned flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_PERMISSIVEAUTOLINKS;
    // A nonzero result means md4c failed, and the caller then gets an empty string; the renderer
    // flags are 0.
    if (md_html(input.constData(), static_cast<MD_SIZE>(input.size()), appendHtml, &output, flags,
                0)
        != 0)
        return QString();
    return QString::fromUtf8(output);
}

} // namespace Util
