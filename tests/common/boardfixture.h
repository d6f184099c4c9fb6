#ifndef NORVANE_TESTS_COMMON_BOARDFIXTURE_H
#define NORVANE_TESTS_COMMON_BOARDFIXTURE_H

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Small built-in-style boards for the board view's tests.
namespace BoardFixture {

// The bytes of a built-in board file: JSON array, qCompress layout, scrambled.
QByteArray boardFile(const QJsonArray& elements);

// A rectangular board outline "[move..][line..]..." from (x0,y0) to (x1,y1).
QJsonObject outline(double x0, double y0, double x1, double y1);
QJsonObject pad(int id, const char* layer, double x, double y, int net, const char* netName,
                int attr = 3, const char* name = "R1-1", bool bothSides = false);
QJsonObject component(int id, const char* layer, double x, double y, double w, double h,
                      const char* name);

} // namespace BoardFixture

#endif
