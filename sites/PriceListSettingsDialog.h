#pragma once

#include <QDialog>
#include <array>

class Platform;
class QLineEdit;
class QPushButton;
struct SiteData;

// "Parametri listino": the five status pictures of the price lists. "Ok" stores the fields,
// trimmed, in PriceIconPaths; "Annulla" stores nothing. "..." picks a picture's file name.
class PriceListSettingsDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ListParFrm");
    PriceListSettingsDialog(SiteData& site, Platform& platform, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void browse(int index);
    void confirm();

    SiteData& data_;
    Platform& platform_;
    std::array<QLineEdit*, 5> ListTxt_{};
    std::array<QPushButton*, 5> SfogliaImg_{};
    QPushButton* OkCmd_ = nullptr;
    QPushButton* AbortCmd_ = nullptr;
};
