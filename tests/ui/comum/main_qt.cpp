// Test entry for widget tests: one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "comum/acelerador.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstalaAceleradoresImediatos(); // as the program does
    return RUN_ALL_TESTS();
}
