#pragma once

#include "core/Settings.h"
#include "style/DocInitMarkup.h"
#include "kit/ResultDialog.h"

#include <array>

class QCheckBox;
class QLineEdit;

// "Inizializza Documento": author, title, description and keywords of a new page. OK hands
// back the skeleton (the caller shows it) and, with SalvaChk ticked, keeps the
// four values as defaults and writes the settings file at once.
class DocumentInitDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("CreaInitFrm");
    DocumentInitDialog(EditorSettings& settings, Settings::ErrorSink onSettingsError,
                       QWidget* parent = nullptr);

    DocInitFields fields() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void confirm();

    EditorSettings& settings_;
    Settings::ErrorSink onSettingsError_;
    std::array<QLineEdit*, 4> InitTxt_{};
    QCheckBox* SalvaChk_ = nullptr;
};
