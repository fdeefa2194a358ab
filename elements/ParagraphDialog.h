#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QRadioButton;
struct AppState;
namespace DialogKit {
class PictureLabel;
}

// "Paragrafo...": wraps SelectionBuffer in a P element with one of four alignments.
class ParagraphDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("TagPFrm");
    explicit ParagraphDialog(AppState& state, QWidget* parent = nullptr);
    // Opens on the alignment of an existing paragraph.
    void setAlign(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void choose(int index);
    void confirm();

    AppState& state_;
    int align_ = 0;
    std::array<QRadioButton*, 4> AlignOpt_{};
    QButtonGroup* alignGroup_ = nullptr;
    DialogKit::PictureLabel* AlignImg_ = nullptr;
};
