#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

// A light reader of HTML tags for the checkers: element names and attribute values with their
// places. Comments are skipped; the content of SCRIPT is skipped; the content of STYLE is
// handed over as the text of the element.
struct HtmlAttribute {
    QString name;  // lower case
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
};

struct HtmlTag {
    QString name;  // lower case; "/p" for an end tag
    QList<HtmlAttribute> attributes;
    const HtmlAttribute* find(QStringView attribute) const;
};

// Reads the tag whose "<" is at `lt` into `tag`; returns the position after its ">" (or the
// end of the text).
qsizetype ReadHtmlTag(QStringView text, qsizetype lt, HtmlTag& tag);

// `onTag` for every tag, `onStyle` for the text of each STYLE element (start, length).
void ScanHtml(QStringView text, const std::function<void(const HtmlTag&)>& onTag,
              const std::function<void(qsizetype, qsizetype)>& onStyle = {});
