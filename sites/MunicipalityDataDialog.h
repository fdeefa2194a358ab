#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
struct SiteData;

// "Inserimento dati Paese per D.O.L.": the figures of one municipality. It opens empty every
// time; "Ok" stores the nine fields and the emblem flag in the site data, "Abort" and the
// close box store nothing.
class MunicipalityDataDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("DolPaFrm");
    explicit MunicipalityDataDialog(SiteData& site, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QLayout* buildDistances();
    void clearFields();
    void confirm();

    SiteData& data_;
    std::array<QLineEdit*, 9> DolTxt_{};
    QCheckBox* StemmaChk_ = nullptr;
    QPushButton* OkCmd_ = nullptr;
    QPushButton* AbortCmd_ = nullptr;
};
