#pragma once

#include "elements/ImageMarkup.h"
#include "kit/ResultDialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Platform;
struct Document;
namespace DialogKit {
class PictureLabel;
}

// "Inserisci Immagine": one IMG tag from a browsed or typed file name, its alignment or text
// flow, border and alternative text, with a preview of the browsed picture.
class ImageDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ImgSrcFrm");
    ImageDialog(const Document& document, Platform& platform, QWidget* parent = nullptr);
    // Opens on the fields of an existing image.
    void setFields(const ImageFields& fields);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSource();
    QWidget* buildAlignment();
    QWidget* buildPreview();
    QWidget* buildTextFlow();
    QWidget* buildAlternative();
    void build();
    void showLayout();
    void browse();
    qint64 readLength(const QString& path);
    void showPreview(const QString& path);
    void showError(int number, const QString& description);
    ImageFields fields() const;
    void confirm();

    const Document& document_;
    Platform& platform_;
    ImageLayout layout_;

    QLineEdit* ImgTxt_ = nullptr;
    QCheckBox* LCaseChk_ = nullptr;
    QCheckBox* FullPathChk_ = nullptr;
    QCheckBox* BordoChk_ = nullptr;
    std::array<QRadioButton*, ImageLayout::AlignCount> AlignOpt_{};
    std::array<QRadioButton*, ImageLayout::TextFlowCount> TextOpt_{};
    QButtonGroup* alignGroup_ = nullptr;
    QButtonGroup* textGroup_ = nullptr;
    DialogKit::PictureLabel* SrcImg_ = nullptr;
    DialogKit::PictureLabel* TextImg_ = nullptr;
    QLabel* PrevImg_ = nullptr;
    std::array<QLineEdit*, 2> DistTxt_{};
    QLineEdit* AltTxt_ = nullptr;
    QLabel* AltTxtLbl_ = nullptr;
};
