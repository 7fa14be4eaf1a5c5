#pragma once
// TAboutBox: the about box. Program name and version, a link to the author's web page,
// a button that writes the author an e-mail, and a hidden field that takes F1.

#include <QDialog>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class TMaskEdit;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel *ProgramIcon, *ProductName, *Version, *Label1, *Copyright;
    QLabel* Legislacao; // the day up to which the law of the calculators was checked
    QPushButton *Button1, *Button3, *OKButton;
    TMaskEdit* MaskEdit1;
    QAction* BrowseURL1;

    void FormKeyDown(int tecla, Qt::KeyboardModifiers estado, bool repeticao);
    void Button3Click();
    void BrowseURL1Execute();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void MontaPainel();
    void MontaBotoes();
    void LigaEventos();
};
