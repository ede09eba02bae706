#include <QCoreApplication>
#include <gtest/gtest.h>

// The engine's tests run without a display and without widgets: a QCoreApplication is all they get.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
