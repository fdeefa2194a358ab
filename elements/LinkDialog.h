#pragma once

#include "elements/LinkMarkup.h"
#include "kit/ResultDialog.h"

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Platform;

// "Inserisci collegamento...": wraps the selection in an A element that points to a web or
// FTP address, an anchor of the document, a local document or a JavaScript
// function, with an optional target frame.
class LinkDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("LinksFrm");
    // `anchorNames` reads the anchor names of the document when the anchor kind is chosen.
    LinkDialog(Platform& platform, QString selection, std::function<QStringList()> anchorNames,
               QWidget* parent = nullptr);
    // Opens on the fields of an existing link.
    void setFields(const LinkFields& fields);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildKinds();
    QGroupBox* buildTargets();
    void build();
    void chooseKind(LinkKind kind);
    void fillAnchors();
    void chooseTarget(LinkTarget target);
    void browse();
    LinkFields fields() const;
    void confirm();

    Platform& platform_;
    QString selection_;
    std::function<QStringList()> anchorNames_;
    LinkKind kind_ = LinkKind::Http;
    LinkTarget target_ = LinkTarget::Default;

    std::array<QRadioButton*, LinkKindCount> LinksOpt_{};
    std::array<QRadioButton*, LinkTargetCount> TargetOpt_{};
    QButtonGroup* kindGroup_ = nullptr;
    QButtonGroup* targetGroup_ = nullptr;
    QComboBox* AncoreCmb_ = nullptr;
    QPushButton* SfogliaCmd_ = nullptr;
    QCheckBox* PathChk_ = nullptr;
    QLabel* ParametriLbl_ = nullptr;
    QLineEdit* ParamFncTxt_ = nullptr;
    QGroupBox* DocFra_ = nullptr;
    QLineEdit* LinkTxt_ = nullptr;
    QLineEdit* FrameTxt_ = nullptr;
};
