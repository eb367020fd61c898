#pragma once
// The splash window with the terms of use, shown at every start (OK goes on,
// Cancel ends the program) and as the About box (only BitBtn3 shown).
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The maker's support address, shown on the splash and used in its mail link.
inline constexpr const char* kSupportEmail = "support@zelkorengineering.com";

// The mail link of the support label.
QString SupportMailLink();

class TFRMSplash : public QDialog {
public:
    static constexpr int kClientWidth = 595;
    static constexpr int kClientHeight = 540;
    static constexpr int kButtonWidth = 161;
    static constexpr int kButtonHeight = 57;
    static constexpr int kCornerEllipse = 32;
    static constexpr QRgb kBackColor = 0xDEB887;  // red 222, green 184, blue 135

    explicit TFRMSplash(QWidget* parent = nullptr);

    QLabel* LblVersion;
    QLabel* LblBy;
    QLabel* LblMaker;
    QPlainTextEdit* Memo1;
    QLabel* LblContact;
    QLabel* Label5;
    QPushButton* bbtnOK;
    QPushButton* bbtnCancel;
    QPushButton* BitBtn3;

    void FormCreate();
    void FormActivate();
    void FormShow();
    void FormPaint();
    void BitBtn1Click();
    void bbtnCancelClick();
    void Label5Click();
    void Label5MouseEnter();
    void Label5MouseLeave();

    // The text of the terms of use.
    static QString TermsOfUse();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};
