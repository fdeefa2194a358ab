#include "tagedit/TagEditCommands.h"

#include "elements/AncoreFrm.h"
#include "elements/ImgSrcFrm.h"
#include "elements/LinksFrm.h"
#include "elements/TagPFrm.h"
#include "forms/ChoiceBtnFrm.h"
#include "forms/FormBtnFrm.h"
#include "forms/FormFrm.h"
#include "forms/FormTxtFrm.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "style/FontFrm.h"
#include "tagedit/EditorWindow.h"
#include "tagedit/TagFields.h"
#include "tagedit/TagMatching.h"
#include "tagedit/TagMerge.h"

#include <QDialog>
#include <memory>

namespace {

// How far around the caret the element is looked for, in bytes.
constexpr long SearchRadius = 64 * 1024;

// Elements a dialog edits; the caret may be in their tags or, for the first ones, anywhere in
// their content.
const QStringList& EditableNames()
{
    static const QStringList names{QStringLiteral("A"),     QStringLiteral("FONT"),
                                   QStringLiteral("FORM"),  QStringLiteral("P"),
                                   QStringLiteral("IMG"),   QStringLiteral("INPUT"),
                                   QStringLiteral("TEXTAREA")};
    return names;
}

long caretPos(EditorText& e)
{
    return e.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
}

void tell(Workbench& wb, const QString& title, const QString& text)
{
    wb.platform.messageBox(wb.dialogParent, title, text, Platform::Icon::Information,
                           Platform::Buttons::Ok);
}

template <typename T> std::unique_ptr<QDialog> filled(std::unique_ptr<T> dialog, auto fill)
{
    fill(*dialog);
    return dialog;
}

std::unique_ptr<QDialog> makeDialog(Workbench& wb, TagDialog kind, const TagTokens& tag,
                                    const QString& content)
{
    AppState& s = wb.state;
    QWidget* parent = wb.dialogParent;
    switch (kind) {
    case TagDialog::Link:
        return filled(std::make_unique<LinksFrm>(s, wb.platform, parent),
                      [&](LinksFrm& d) { d.setFields(LinkFieldsFromTag(tag)); });
    case TagDialog::Anchor:
        return filled(std::make_unique<AncoreFrm>(s, parent),
                      [&](AncoreFrm& d) { d.setName(tag.value(u"NAME")); });
    case TagDialog::Image:
        return filled(std::make_unique<ImgSrcFrm>(s, wb.platform, parent),
                      [&](ImgSrcFrm& d) { d.setFields(ImageFieldsFromTag(tag)); });
    case TagDialog::Paragraph:
        return filled(std::make_unique<TagPFrm>(s, parent),
                      [&](TagPFrm& d) { d.setAlign(ParagraphAlignFromTag(tag)); });
    case TagDialog::Font:
        return filled(std::make_unique<FontFrm>(s, parent),
                      [&](FontFrm& d) { d.setFields(FontFieldsFromTag(tag)); });
    case TagDialog::Form:
        return filled(std::make_unique<FormFrm>(s, parent),
                      [&](FormFrm& d) { d.setFields(FormFieldsFromTag(tag)); });
    case TagDialog::CommandButton:
        return filled(std::make_unique<FormBtnFrm>(s, parent),
                      [&](FormBtnFrm& d) { d.setFields(CommandButtonFieldsFromTag(tag)); });
    case TagDialog::ChoiceButton: {
        const ChoiceButtonFields f = ChoiceButtonFieldsFromTag(tag);
        return filled(std::make_unique<ChoiceBtnFrm>(f.kind, s, parent),
                      [&](ChoiceBtnFrm& d) { d.setFields(f); });
    }
    case TagDialog::TextField:
        return filled(std::make_unique<FormTxtFrm>(s, parent),
                      [&](FormTxtFrm& d) { d.setFields(TextFieldFieldsFromTag(tag, content)); });
    case TagDialog::None:
        break;
    }
    return nullptr;
}

// The content a text area's dialog wrote after its start tag, null when it wrote no element.
QString writtenContent(const QString& result, const QString& startTag)
{
    const qsizetype from = result.indexOf(startTag);
    const qsizetype to = result.lastIndexOf(QStringLiteral("</"));
    if (from < 0 || to < from + startTag.size())
        return {};
    return result.mid(from + startTag.size(), to - from - startTag.size());
}

void replaceBytes(EditorText& e, long from, long to, const QString& text)
{
    const UndoGroup step(&e);
    const QByteArray bytes = text.toUtf8();
    e.SendScintilla(QsciScintilla::SCI_SETTARGETSTART, from);
    e.SendScintilla(QsciScintilla::SCI_SETTARGETEND, to);
    e.SendScintilla(QsciScintilla::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
    e.SendScintilla(QsciScintilla::SCI_GOTOPOS, from);
}

struct Located {
    ElementSpan element;
    TagTokens tokens;
    TagDialog dialog = TagDialog::None;
};

Located locate(const EditorWindow& w, long caret)
{
    Located l;
    l.element = ElementAtCaret(w.text(), w.kinds(), w.indexOf(caret), EditableNames());
    if (!l.element.isValid())
        return l;
    const TagSpan& s = l.element.startTag;
    l.tokens = TokenizeTag(QStringView(w.text()).mid(s.start, s.end - s.start));
    l.dialog = DialogForTag(l.tokens);
    return l;
}

} // namespace

void EditTagAtCaret(Workbench& wb)
{
    EditorText& e = wb.editor;
    const EditorWindow w(e, caretPos(e), SearchRadius);
    const Located l = locate(w, caretPos(e));
    if (l.dialog == TagDialog::None) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("Il cursore non si trova in un tag che si possa modificare."));
        return;
    }
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    const QString original = w.text().mid(start.start, start.end - start.start);
    const bool textArea = l.tokens.name.compare(u"TEXTAREA", Qt::CaseInsensitive) == 0;
    const QString content = textArea && end.isValid()
        ? w.text().mid(start.end, end.start - start.end) : QString();
    const QString before = DialogStartTag(l.dialog, l.tokens, content);

    wb.state.SelectionBuffer.clear();
    if (l.dialog == TagDialog::Link)
        wb.state.PendingText = DocumentText(&e);  // the anchor names
    const std::unique_ptr<QDialog> dialog = makeDialog(wb, l.dialog, l.tokens, content);
    const bool accepted = wb.platform.runDialog(*dialog) == QDialog::Accepted;
    const QString result = std::exchange(wb.state.SelectionBuffer, QString());
    wb.state.PendingText.clear();
    const QString after = FirstStartTag(result);
    if (!accepted || after.isEmpty())
        return;
    // A text area's dialog also writes its text as VALUE: the content carries it.
    const QStringList ignored = textArea ? QStringList{QStringLiteral("VALUE")} : QStringList();
    const QString merged = MergeTag(original, before, after, ignored);
    const QString newContent = textArea && end.isValid() ? writtenContent(result, after) : content;
    if (newContent != content && !newContent.isNull())
        replaceBytes(e, w.bytePos(start.start), w.bytePos(end.start), merged + newContent);
    else if (merged != original)
        replaceBytes(e, w.bytePos(start.start), w.bytePos(start.end), merged);
}

void GoToMatchingTag(Workbench& wb)
{
    EditorText& e = wb.editor;
    const long caret = caretPos(e);
    const EditorWindow w(e, caret, SearchRadius);
    const qsizetype at = w.indexOf(caret);
    const TagSpan tag = TagAtCaret(w.text(), w.kinds(), at);
    TagSpan target;
    if (tag.isValid())
        target = MatchingTag(w.text(), w.kinds(), tag);
    else
        target = EnclosingElement(w.text(), w.kinds(), at).startTag;
    if (!target.isValid()) {
        tell(wb, QStringLiteral("Vai al tag corrispondente"),
             QStringLiteral("Nessun tag corrispondente vicino al cursore."));
        return;
    }
    // Inside the tag, after its "<": the same command comes back.
    e.SendScintilla(QsciScintilla::SCI_GOTOPOS, w.bytePos(target.start + 1));
    e.setFocus();
}

void SelectElement(Workbench& wb)
{
    EditorText& e = wb.editor;
    const long from = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long to = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    const EditorWindow w(e, from, SearchRadius);
    const qsizetype at = w.indexOf(from);
    // With a selection, the element must hold all of it: look around its start.
    ElementSpan element = from == to ? ElementAtCaret(w.text(), w.kinds(), at)
                                     : EnclosingElement(w.text(), w.kinds(), at);
    while (element.isValid() && from != to && element.endTag.isValid() &&
           w.bytePos(element.endTag.end) < to)
        element = EnclosingElement(w.text(), w.kinds(), element.startTag.start);
    if (!element.isValid()) {
        tell(wb, QStringLiteral("Seleziona elemento"),
             QStringLiteral("Nessun elemento intorno al cursore."));
        return;
    }
    const TagSpan& last = element.endTag.isValid() ? element.endTag : element.startTag;
    e.SendScintilla(QsciScintilla::SCI_SETSEL, w.bytePos(element.startTag.start),
                    w.bytePos(last.end));
    e.setFocus();
}
