#include "app.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("norvane.app"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    Norvane::App app(argc, argv);
    return app.exec();
}
