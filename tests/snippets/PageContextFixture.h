#pragma once

#include "common/PageContext.h"
#include "common/TavorinState.h"
#include "directinput/DirectInputPage.h"
#include "directinput/TargetAppDelivery.h"
#include "support/FakeServices.h"

// What the window hands a page, over scripted services: a page or panel can be
// built and tested on its own.
struct PageContextFixture {
    FakeServices fakes;
    TavorinState state;
    // Its list is empty: a delivery finds no target until a test fills one in.
    DirectInputPage appList{state, fakes.services};
    TargetAppDelivery delivery{state, fakes.clipboard, fakes.windowSystem, fakes.messages, appList};
    PageContext context{state, fakes.services, delivery};
};
