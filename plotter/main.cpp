#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUINDO"));
    QLabel l(QStringLiteral("Quindo"));
    l.show();
    return app.exec();
}
