#pragma once

#include "sites/MunicipalityPages.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct AppState;

// "Crea Pagina Standard D.o.L.": wraps the document (PendingText when the dialog opens) into the
// municipality site's page frame. "Inserisci" leaves the page in PendingText; "Annulla" leaves
// everything as it was.
class MunicipalityPageDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("DolPagFrm");
    explicit MunicipalityPageDialog(AppState& state, QWidget* parent = nullptr);

    StandardPageFields fields() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QLayout* buildOptions();
    void navigationClicked();
    void confirm();

    AppState& state_;
    std::array<QLineEdit*, 3> DolPagTxt_{};
    QButtonGroup* CharOpt_ = nullptr;  // CharOpt_0 to CharOpt_2: 10, 11, 12 points
    QCheckBox* RelogoChk_ = nullptr;
    QCheckBox* HomeChk_ = nullptr;
    QCheckBox* LinksChk_ = nullptr;
    QCheckBox* DittaChk_ = nullptr;
    QPushButton* InsCmd_ = nullptr;
    QPushButton* AnnullaCmd_ = nullptr;
};
