// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codeconv/Jislib.h"
#include "editor/TForm_Main.h"
#include "chooser/InstallDirDialog.h"
#include "officers/OfficerFile.h"
#include "widgets/RecordingPrompts.h"
#include "platform/Registry.h"
#include "tools/SampleGame.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A registry whose game key holds one directory, or that has no key at all.
class FakeRegistry final : public Registry {
public:
    std::optional<QString> installInfo;
    RegistryValue ReadValue(const QString&, const QString&) const override
    {
        if (!installInfo)
            return {RegistryValue::Kind::NoKey, {}};
        return {RegistryValue::Kind::Text, *installInfo};
    }
    QString LocalPath(const QString& path) const override { return path; }
};

// A main window over a generated sample game, with every prompt answered by the fake.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(game.isValid() && iniDir.isValid());
        QString error;
        ASSERT_TRUE(MakeSampleGame(game.path(), options, &error)) << error.toStdString();
        registry.installInfo = game.path();
        CreateWindow();
    }

    void CreateWindow()
    {
        // The chooser a test sets now answers, even for a window made earlier.
        env = std::make_unique<InstallDirEnv>(
            InstallDirEnv{registry, prompts, iniDir.path(), [this](TForm_InstallDir& d) { chooser(d); }});
        // A window made again in the same test is the program started again: same settings.
        env->settingsFile = iniDir.filePath("quillmark.conf");
        window = std::make_unique<TForm_Main>(*env);
    }

    QString OfficerFile() const { return game.filePath(kSampleOfficerFile); }

    // Fills every record of the officer file with random bytes: values no control shows, texts
    // with and without a GBK form, kanji that come in as "? ". The file keeps its size and header.
    void WriteRandomOfficers(quint32 seed) const
    {
        QFile file(OfficerFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        QRandomGenerator random(seed);
        for (qsizetype i = kHeaderSize; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(random.bounded(256));
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    template <typename T>
    T* Control(const char* name) const
    {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Opens a file through File > Open with the dialog answering `path`.
    void Open(const QString& path)
    {
        prompts.openFileAnswers.push_back(path);
        window->Menu_OpenClick();
    }

    // Acts on the next modal window once it is up (for dialogs that block in exec()). The watch
    // ends with the returned object, so it never reaches into a later test.
    static std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget*)> act)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                t->stop();
                act(modal);
            }
        });
        timer->start();
        return timer;
    }

    // Acts on the dialog of that name once it is the modal one (dialogs open on dialogs).
    static std::unique_ptr<QTimer> WhenDialog(const QString& name, std::function<void(QWidget*)> act)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, name, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == name) {
                t->stop();
                act(modal);
            }
        });
        timer->start();
        return timer;
    }

    SampleGameOptions options;
    QTemporaryDir game;
    QTemporaryDir iniDir;
    FakeRegistry registry;
    RecordingPrompts prompts;
    std::function<void(TForm_InstallDir&)> chooser = [](TForm_InstallDir& d) { d.Btn_CancelClick(); };
    std::unique_ptr<InstallDirEnv> env;
    std::unique_ptr<TForm_Main> window;
};
