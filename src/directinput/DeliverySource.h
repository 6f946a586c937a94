#pragma once

// What a delivery or a copy hands out.
enum class DeliverySource {
    ButtonCaption = 1,
    MenuItemCaption = 2,
    PendingText = 3,
    EnterKey = 4,
};
