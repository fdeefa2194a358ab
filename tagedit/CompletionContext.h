#pragma once

#include "tagedit/HtmlSchema.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// What completion offers at a caret, read from a window of the page around it: `text` with the
// kinds of its characters (core/TagMatching.h: comments, SCRIPT and STYLE content and quoted
// values are skipped), which the editor takes from its colouring. Nothing outside the window
// is read.

enum class CompletionKind {
    None,
    ElementName,     // after "<"
    EndTag,          // after "</": the element to close
    AttributeName,   // in a start tag after a blank
    AttributeValue,  // after "=" or in the quotes of an enumerated attribute
    Entity,          // after "&"
};

struct CompletionContext {
    CompletionKind kind = CompletionKind::None;
    qsizetype start = -1;   // the word typed so far is [start, caret)
    qsizetype end = -1;     // the word goes on after the caret to here; a choice replaces it all
    QString typed;          // [start, caret)
    QChar next;             // the character after the word; null at the window's end
    QString element;        // the tag's element as spelled; EndTag: the element to close
    QString attribute;      // AttributeValue: the attribute, as spelled
    QStringList present;    // AttributeName: the attributes the tag has already, upper case
    QChar quote;            // AttributeValue: the value's quote; null when none is typed yet
    bool upperCase = true;  // names go in in upper case

    bool isValid() const { return kind != CompletionKind::None; }
};

CompletionContext DecideCompletion(QStringView text, QByteArrayView kinds, qsizetype caret,
                                   HtmlDoctype doctype);

struct CompletionItem {
    QString label;   // what the list shows
    QString detail;  // shown beside it: an entity's character
    QString text;    // what takes the place of the word
    // Where the caret goes, counted from the word's start; it may pass over the character
    // after the word (a closing quote, ";" or ">" already there).
    qsizetype caret = 0;
    bool opensValues = false;  // an attribute whose values are offered as soon as it is in
};

// Everything the context offers, before the typed word narrows it.
QList<CompletionItem> CompletionItems(const CompletionContext& context, HtmlDoctype doctype);
// The items whose label starts with `typed`: in any case, except for entity names, whose case
// counts.
QList<CompletionItem> NarrowItems(const QList<CompletionItem>& items, QStringView typed,
                                  CompletionKind kind);
