#pragma once

#include "kit/ResultDialog.h"

#include <array>

class QButtonGroup;
class QRadioButton;
namespace DialogKit {
class PictureLabel;
}

// "Paragrafo...": wraps the selection in a P element with one of four alignments.
class ParagraphDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("TagPFrm");
    explicit ParagraphDialog(QString selection, QWidget* parent = nullptr);
    // Opens on the alignment of an existing paragraph.
    void setAlign(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void choose(int index);
    void confirm();

    QString selection_;
    int align_ = 0;
    std::array<QRadioButton*, 4> AlignOpt_{};
    QButtonGroup* alignGroup_ = nullptr;
    DialogKit::PictureLabel* AlignImg_ = nullptr;
};
