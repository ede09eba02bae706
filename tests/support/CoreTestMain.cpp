// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The engine's tests run without a display and without widgets: a QCoreApplication is all they get.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // What the program keeps of its own (history, marks of open files) goes to a folder of the
    // run, never the tester's home.
    QTemporaryDir own;
    qputenv("XDG_STATE_HOME", QFile::encodeName(own.filePath("state")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.filePath("runtime")));
    QDir().mkpath(own.filePath("runtime"));
    QFile::setPermissions(own.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
