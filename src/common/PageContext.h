#pragma once

struct TavorinState;
struct Services;
class Delivery;

// What the window hands every page and panel it composes.
struct PageContext {
    TavorinState& state;
    Services& services;
    Delivery& delivery;
};
