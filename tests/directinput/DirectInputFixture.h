#pragma once

#include <QAction>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/PageContext.h"
#include "common/TavorinState.h"
#include "directinput/DirectInputController.h"
#include "directinput/DirectInputPage.h"
#include "directinput/TargetAppDelivery.h"
#include "platform/NoWindowSystem.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

// The direct-input controller over stand-ins for the main window and the
// pages it reaches, with an application list read from `dir`.
class DirectInputFixture : public ::testing::Test {
protected:
    DirectInputFixture()
    {
        dir.Write("tavorin_apps.ini", "kate\r\ngedit\r\n");
        state.AppsPath = QString::fromStdString((dir / "tavorin_apps.ini").string());
        page.ReloadAppList();

        for (const char* name : {"page0", "page1", "page2", "page3"})
            pages->addTab(new QWidget, QString::fromLatin1(name));
        pages->setTabVisible(3, false);
        mode->setCheckable(true);
        barOnly->setCheckable(true);

        DirectInputController::WindowParts parts;
        parts.window = &window;
        parts.panelLeft = left;
        parts.panelRight = right;
        parts.pageControl = pages;
        parts.pmDirectInputMode = mode;
        parts.pmShowOnlyLeftAcentos = barOnly;
        parts.pageControl1Change = [this] { calls.push_back("page change " + std::to_string(pages->currentIndex())); };
        parts.showEnterSide = Recorder("enter side");
        parts.showDeliveryItems = {Recorder("memo items"), Recorder("editor items"), Recorder("pronunciation items")};
        controller = std::make_unique<DirectInputController>(context, page, std::move(parts));

        controller->SetEditor({[this] { return editorText; }, editorItem});
        controller->SetStorageBox({[this] { return static_cast<int>(memoItems.size()); },
                                   [this]() -> std::optional<QString> {
                                       if (memoSelected < 0) return std::nullopt;
                                       return memoItems[static_cast<std::size_t>(memoSelected)];
                                   },
                                   memoItem});
        controller->SetPronunciationList({[this] { return pronunciationSelected; }, pronunciationItem});
    }

    std::function<void(bool)> Recorder(std::string what)
    {
        return [this, what](bool visible) { calls.push_back(what + (visible ? " shown" : " hidden")); };
    }

    std::vector<std::string> Keys() const { return fakes.windowSystem.log; }

    TempDir dir;
    TavorinState state;
    FakeServices fakes;
    DirectInputPage page{state, fakes.services};
    TargetAppDelivery delivery{state, fakes.clipboard, fakes.windowSystem, fakes.messages, page};
    PageContext context{state, fakes.services, delivery};

    QWidget window;
    QWidget* left = new QWidget(&window);
    QWidget* right = new QWidget(&window);
    QTabWidget* pages = new QTabWidget(&window);
    QAction* mode = new QAction(QStringLiteral("외부 프로그램으로 바로 넣기"), &window);
    QAction* barOnly = new QAction(QStringLiteral("왼쪽 악센트 BAR만 보기"), &window);
    QAction* editorItem = new QAction(QStringLiteral("편집창의 내용을 외부 프로그램에 바로 넣기"), &window);
    QAction* memoItem = new QAction(QStringLiteral("외부 프로그램에 바로 붙여넣기"), &window);
    QAction* pronunciationItem = new QAction(QStringLiteral("외부 프로그램으로 바로 넣기 (더블 클릭)"), &window);
    std::vector<std::string> calls;

    QString editorText;
    std::vector<QString> memoItems;
    int memoSelected = -1;
    std::optional<std::pair<QString, QString>> pronunciationSelected;

    std::unique_ptr<DirectInputController> controller;
};
