#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qt::mainwin {

class LinkLabel;

/// frmAbout: the program's title, version, copyright and web address, and the
/// notice that it has no connection with the carrier.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    /// The box is modal to owner and centred on it.
    explicit AboutBox(QWidget* owner);

    static QString webAddress();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void openWebAddress();

private:
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    LinkLabel* lblURL = nullptr;
    QGroupBox* fraNotice = nullptr;
    std::array<QLabel*, 2> lblNotice{};
    QPushButton* cmdOK = nullptr;
};

} // namespace qt::mainwin
