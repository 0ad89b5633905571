// SPDX-License-Identifier: GPL-3.0-or-later
// The print settings dialog: the calibration and field choices of the Belgian single playslip.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class RadioGroup;
class StepSpinBox;

class TFPrintSettings : public QDialog {
    Q_OBJECT
public:
    // Loads the controls from the store at storePath; a value that cannot be loaded is reported in the error
    // box and the dialog opens with what was loaded. ticketMail is the address of the ticket-request mail.
    TFPrintSettings(std::string storePath, QString ticketMail, QWidget *parent = nullptr);

    // A new dialog owned by the application, shown without waiting and deleted when closed. It becomes the
    // one FPrintSettings refers to; an earlier one stays open on its own.
    static TFPrintSettings *open(const std::string &storePath, const QString &ticketMail);

    // The ticket-request mail link for that address, exactly as the mail program is given it.
    static QString mailLink(const QString &ticketMail);

    QTabWidget *PCCountry;
    QWidget *TBelgium;
    QTabWidget *PCBelgium;
    QWidget *TBE_Enkelvoudig;
    QGroupBox *SSGBMulti1;
    QLabel *SeSkinLabel9;
    QLabel *SeSkinLabel10;
    QLabel *SeSkinLabel11;
    QLabel *SeSkinLabel12;
    StepSpinBox *SSEBEEnkel1;
    StepSpinBox *SSEBEEnkel2;
    RadioGroup *SSRDrawing;
    RadioGroup *SSRJoker;
    QCheckBox *CPrintBEEnkel;
    QWidget *TYourCountry;
    QTabWidget *PageControl5;
    QWidget *TabSheet9;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BMailUs;
    QPushButton *BOK;
    QPushButton *BCancel;
    QPushButton *BApply;

    void FormCreate();
    // Apply and OK throw the store's errors; the buttons show them in the error box.
    void BApplyClick();
    void BOKClick();
    void BCancelClick();
    void SSEBEEnkel1UpClick();
    void SSEBEEnkel1DownClick();
    void SSEBEEnkel2UpClick();
    void SSEBEEnkel2DownClick();
    void SSRDrawingClick();
    void SSRJokerClick();
    void CPrintBEEnkelClick();
    void BMailUsClick();

private:
    void buildControls();
    void connectHandlers();
    void load();
    void enableApply();

    std::string m_storePath;
    QString m_ticketMail;
};

// The dialog opened last, if it is still open.
extern QPointer<TFPrintSettings> FPrintSettings;
