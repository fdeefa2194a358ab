#pragma once

#include "core/FindPattern.h"

#include <QDialog>
#include <QString>
#include <optional>

class Platform;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The fields of "Cerca nel sito..." and "Sostituisci nel sito...".
struct SiteSearchFields {
    QString pattern;
    QString replacement;
    FindOptions options;
    QString files;
    QString folder;
    QStringList history;  // patterns typed before, most recent first
};

// The dialog of both commands: what to look for (and, to replace, what it becomes), the find
// bar's ticks, which files and under which folder. OK checks every field first: an empty
// pattern, a wrong regular expression or a folder that is not there get a message and the
// dialog stays open.
class SiteSearchDialog final : public QDialog {
    Q_OBJECT
public:
    static inline const QString ObjectName = QStringLiteral("CercaSitoFrm");

    SiteSearchDialog(Platform& platform, bool replace, const SiteSearchFields& fields,
                     QWidget* parent = nullptr);

    // The fields as OK left them; nullopt until OK.
    const std::optional<SiteSearchFields>& result() const { return result_; }

    void accept() override;

private:
    void chooseFolder();
    bool refuse(const QString& text, QWidget* field);

    Platform& platform_;
    bool replace_;
    QComboBox* pattern_ = nullptr;
    QLineEdit* replacement_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* regex_ = nullptr;
    QLineEdit* files_ = nullptr;
    QLineEdit* folder_ = nullptr;
    std::optional<SiteSearchFields> result_;
};

// The caption of each command's dialog and messages.
QString SiteSearchTitle(bool replace);
