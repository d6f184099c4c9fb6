#ifndef NORVANE_APP_MAINWINDOW_H
#define NORVANE_APP_MAINWINDOW_H

#include <QMainWindow>

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
};

#endif
