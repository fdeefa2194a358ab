#pragma once

#include "sites/MunicipalityPages.h"
#include "kit/ResultDialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Crea Pagina Standard D.o.L.": wraps the document it is made from into the municipality
// site's page frame. "Inserisci" hands back the page; "Annulla" leaves everything as it was.
class MunicipalityPageDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("DolPagFrm");
    explicit MunicipalityPageDialog(QString document, QWidget* parent = nullptr);

    StandardPageFields fields() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QLayout* buildOptions();
    void navigationClicked();
    void confirm();

    QString document_;
    std::array<QLineEdit*, 3> DolPagTxt_{};
    QButtonGroup* CharOpt_ = nullptr;  // CharOpt_0 to CharOpt_2: 10, 11, 12 points
    QCheckBox* RelogoChk_ = nullptr;
    QCheckBox* HomeChk_ = nullptr;
    QCheckBox* LinksChk_ = nullptr;
    QCheckBox* DittaChk_ = nullptr;
    QPushButton* InsCmd_ = nullptr;
    QPushButton* AnnullaCmd_ = nullptr;
};
