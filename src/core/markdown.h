#ifndef NORVANE_CORE_MARKDOWN_H
#define NORVANE_CORE_MARKDOWN_H

#include <QString>

namespace Util {

// The HTML of a Markdown text (tables, strikethrough, autolinks); empty
// for an empty text or one the converter gives up on.
QString markdownToHtml(const QString& markdown);

} // namespace Util

#endif
