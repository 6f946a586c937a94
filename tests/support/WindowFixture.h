#pragma once

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

#include "app/TfrmTavorin.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

// A main window over a temporary program folder and scripted services.
// Write data files into `dir` before calling Create(). The folder starts with
// an application list, as an installed program has one beside it.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() { dir.Write("tavorin_apps.ini", "gedit\r\n"); }
    void TearDown() override { window.reset(); }

    TfrmTavorin& Create()
    {
        window = std::make_unique<TfrmTavorin>(fakes.services, QString::fromStdString(dir.path().string()));
        return *window;
    }
    TfrmTavorin& CreateAndShow()
    {
        Create().show();
        QApplication::processEvents();
        return *window;
    }

    template <typename T>
    T* Find(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    TempDir dir;
    FakeServices fakes;
    std::unique_ptr<TfrmTavorin> window;
};
