#pragma once
// Where a window's layout puts each control, checked against the designed rectangles.

#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

struct TLugar {
    QWidget* Controle;
    QRect Retangulo;
};

inline void EsperaLugares(std::initializer_list<TLugar> lugares) {
    for (const TLugar& l : lugares)
        EXPECT_EQ(l.Controle->geometry(), l.Retangulo) << l.Controle->metaObject()->className();
}
