#pragma once

#include "kit/EditorBehaviour.h"
#include "tagedit/CompletionContext.h"

#include <QObject>
#include <functional>
#include <optional>

class CompletionPopup;
class EditorText;

// Completion while typing: after "<" the element names, after "</" the element to close (when
// auto-close does not write it already), in a start tag after a blank the attributes it does
// not have yet, after "=" or in the quotes of an enumerated attribute its values, after "&" the
// entities; never in comments, SCRIPT or STYLE. The lists follow the page's doctype, read again
// only when a change touches the top of the page. Only those keys open the list, and only a
// stretch around the caret is read.
//
// While the list is open, Enter or Tab puts the chosen item in, Escape closes it, the arrow and
// page keys move in it and the letters of the word narrow it; any other key closes it and goes
// into the page.
class CompletionBehaviour final : public QObject, public EditorBehaviour {
public:
    // `automatic` is asked at each key that may open the list (the menu tick); `autoClose`
    // says whether "/" after "<" is auto-close's.
    CompletionBehaviour(EditorText& editor, std::function<bool()> automatic,
                        std::function<bool()> autoClose);

    bool keyPress(QKeyEvent& event) override;

    // Opens the list of what the caret's place offers, whatever the tick says; false when
    // there is nothing to offer.
    bool showAtCaret();
    CompletionPopup& popup() const { return *popup_; }

private:
    struct Place {
        CompletionContext context;
        long start = -1;  // the word's bytes in the editor
        long end = -1;
    };

    bool listKey(QKeyEvent& event);
    void afterKey();
    Place placeAt(long caret);
    void styleUpTo(long caret);
    HtmlDoctype doctype();
    bool open(bool typing);
    bool narrowTo(const QString& typed);
    void narrow();
    void accept();
    void close();
    void reposition();
    bool isOpen() const;

    EditorText& editor_;
    CompletionPopup* popup_;
    std::function<bool()> automatic_;
    std::function<bool()> autoClose_;
    std::optional<HtmlDoctype> doctype_;
    QChar pendingTrigger_;
    bool pendingNarrow_ = false;

    // The open list.
    CompletionKind kind_ = CompletionKind::None;
    long start_ = -1;  // the word's first byte
    long tail_ = 0;    // bytes of the word after the caret
    QList<CompletionItem> items_;
    QList<CompletionItem> shown_;
};
