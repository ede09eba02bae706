// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program gets a QApplication, so widget and image tests run alike, headless by default.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the program keeps of its own (history, marks of open files) goes to a folder of the
    // run, never the tester's home.
    QTemporaryDir own;
    qputenv("XDG_STATE_HOME", QFile::encodeName(own.filePath("state")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.filePath("runtime")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(own.filePath("config")));
    QDir().mkpath(own.filePath("runtime"));
    QFile::setPermissions(own.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
