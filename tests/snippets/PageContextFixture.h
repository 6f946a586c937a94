#pragma once

#include "app/PageContext.h"
#include "app/TavorinState.h"
#include "directinput/Delivery.h"
#include "support/FakeServices.h"

// What the window hands a page, over scripted services: a page or panel can be
// built and tested on its own.
struct PageContextFixture {
    FakeServices fakes;
    TavorinState state;
    Delivery delivery{state, fakes.clipboard};
    PageContext context{state, fakes.services, delivery};
};
